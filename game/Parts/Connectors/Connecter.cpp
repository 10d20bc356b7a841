/*
 * Draws a plug into a hole that it touches and joins the two. A trigger contact starts a glide,
 * and at its end Connect hands the body to the hole and tells the listeners. DisConnect either
 * breaks off the glide or takes the plug out. Throughout, isConnected means taken, by a glide or
 * by a hole.
 */
#include "game/Parts/Connectors/Connecter.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/Common/SoundManager.h"
#include "framework/Common/VelmoraVibration.h"
#include "game/Common/Player.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/Tweens/LerpUtil.h"
#include "game/Parts/World.h"

using Engine::Ref;
using Engine::Vec3;

namespace {

constexpr float ConnectVolume = 0.6f;

} // namespace

void Connecter::Describe(Engine::Fields<Connecter>& fields) {
    fields.Add("isFix", &Connecter::isFix)
        .Add("canMovableByPlayer", &Connecter::canMovableByPlayer)
        .Add("enableConnectTypes", &Connecter::enableConnectTypes)
        .Add("vacuumeSpeed", &Connecter::vacuumeSpeed)
        .Add("diff", &Connecter::diff);
}

void Connecter::OnCreate() {
    Owner().SetTag(!isFix && canMovableByPlayer ? Tags::PlayableObj : Engine::SceneObject::Untagged);
}

bool Connecter::CanConnect(ConnectPointType type) const {
    // A plug with no listed types fits every hole.
    return enableConnectTypes.empty() || std::ranges::count(enableConnectTypes, type) > 0;
}

void Connecter::ResistAction(const Engine::Object& listener, ConnectEvent::Handler onConnect,
                             Engine::Event<>::Handler onDisConnect) {
    onConnectAction.Subscribe(listener, std::move(onConnect));
    onDisConnectAction.Subscribe(listener, std::move(onDisConnect));
}

void Connecter::OnTriggerEnter(Engine::Collider& other) {
    if (isConnected || !other.Owner().HasTag(Tags::ConnectPoint)) {
        return;
    }
    const auto hole = other.GetComponent<ConnectPoint>();
    if (!hole || !CanConnect(hole->MyType()) || hole->Connecting()) {
        return;
    }
    if (hole->CanHold()) {
        PlayConnection(*hole);
    } else {
        Engine::Log::Error("The hole \"{}\" has no free joint to hold a plug with", hole->Owner().Path());
    }
}

void Connecter::PlayConnection(ConnectPoint& hole) {
    StartGlide(MoveToHole(hole));
}

void Connecter::StartGlide(Engine::Routine routine) {
    // Set when the glide starts, not when it ends, so that a second hole touched on the way is
    // ignored.
    isConnected = true;
    glide = StartRoutine(std::move(routine));
}

Engine::Routine Connecter::MoveToHole(Ref<ConnectPoint> hole) {
    co_await GlideTo(hole->Owner());
    // Meanwhile the hole may have burst, or have taken another plug.
    if (hole && hole->Owner().IsActive() && !hole->Connecting()) {
        Connect(*hole);
    } else {
        CancelGlide();
    }
}

Engine::Routine Connecter::GlideTo(Ref<Engine::SceneObject> target) {
    const float depth = Owner().Position().y;
    co_await LerpUtil::LerpSineIn(vacuumeSpeed, [this, target, depth](float progress) {
        if (target) {
            // The seat is worked out afresh at each step, so the plug follows a hole that moves.
            // It keeps its own depth, and diff is the way from its origin to the spot that meets
            // the hole.
            const Vec3 seat = World::AtDepth(target->Position() - diff, depth);
            Owner().SetPosition(Engine::Lerp(Owner().Position(), seat, progress));
        }
    });
}

void Connecter::CancelGlide() {
    glide.Stop();
    // Frees the plug to be drawn in by another contact.
    isConnected = false;
    OnGlideCancelled();
}

void Connecter::Connect(ConnectPoint& hole) {
    const auto body = MyRb();
    if (body) {
        // Stopped before the joint takes hold, so that leftover motion does not tug at it.
        body->SetVelocity(Vec3{0});
        body->SetAngularVelocity(Vec3{0});
    }
    // Forgotten before any listener is called. MoveToHole is still running at this point, and a
    // DisConnect from a listener would otherwise take the plug for one still gliding.
    glide = {};
    currentConnectPoint = hole;
    hole.Connect(body);
    ThisGameManager::GetInstance().MyPlayer().OnConnected();
    Owner().SetLayer(Engine::Layer::Named(Layers::Gimmick));
    onConnectAction.Raise(*this, hole);
    OnConnected();
}

void Connecter::OnConnected() {
    if (!isFix) {
        using Velmora::SoundManager;
        SoundManager::Instance().Play(Velmora::SoundType::SE, SoundManager::AudioType::Vacuumed, 0, ConnectVolume);
        Velmora::VelmoraVibration::Instance().MediumVibrate();
    }
}

// A fixed plug never comes out this way. One that is still gliding has no hole to leave, so only
// its glide is cancelled and no disconnect event is raised.
void Connecter::DisConnect() {
    if (isFix || !isConnected) {
        return;
    }
    if (glide.IsRunning()) {
        CancelGlide();
        return;
    }
    // The hole may have been destroyed with the plug in it; the plug is freed all the same.
    if (currentConnectPoint) {
        currentConnectPoint->DisConnect();
    }
    isConnected = false;
    Owner().SetLayer(Engine::Layer::Named(Layers::Default));
    onDisConnectAction.Raise();
    // Cleared last, so that listeners can still see which hole the plug has left.
    currentConnectPoint = {};
}

void FixConnecter::OnCreate() {
    Connecter::OnCreate();
    // Overrides the tag that the base class may just have set, so that this plug does not count as
    // playable whatever its fields say.
    Owner().SetTag(Engine::SceneObject::Untagged);
}
