/*
 * Checks when a sprite reads its file and how it reports a bad one. A good, a damaged and a
 * non-picture file are written to a temporary folder; LoadFile then needs just the header, while
 * TextureAt decodes the pixels.
 */
#include "engine/render/Sprite.h"
#include "engine/core/Files.h"
#include "engine/core/data/Reader.h"
#include "host/TemporaryDirectory.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

TEST(SpriteTest, APngFileIsReadWholeOnlyWhenTheSpriteIsFirstShown) {
    const Host::TemporaryDirectory scratch;
    const auto good = scratch.Path() / "good.png";
    Picture picture(3, 2, Color{1, 0, 0, 1});
    // One odd pixel in the last corner would reveal a picture that is flipped or mixed up.
    picture.At(2, 1) = Pixel::From(Color{0, 0, 1, 1});
    picture.SavePng(good);
    const auto damaged = scratch.Path() / "damaged.png";
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes keep the size
    // readable and spoil what follows.
    Files::Write(damaged, Files::Read(good)->substr(0, 40) + "not what a PNG file holds");
    const auto text = scratch.Path() / "text.png";
    Files::Write(text, "not a picture at all");

    const std::shared_ptr<Sprite> sprite = Sprite::LoadFile(good);
    EXPECT_EQ(sprite->Size(), Vec2(3, 2));
    const Texture& texture = sprite->TextureAt(1);
    EXPECT_EQ(texture.Content().At(2, 1), picture.At(2, 1));
    EXPECT_EQ(&sprite->TextureAt(4), &texture) << "one texture serves every scale";

    const std::shared_ptr<Sprite> late = Sprite::LoadFile(damaged);
    EXPECT_EQ(late->Size(), Vec2(3, 2)) << "from the header";
    EXPECT_THAT([&] { late->TextureAt(1); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("damaged.png")));
    EXPECT_THAT([&] { Sprite::LoadFile(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("text.png")));
}

} // namespace
