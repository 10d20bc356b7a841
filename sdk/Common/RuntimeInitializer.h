#pragma once

/// The one place where the SDK starts.
namespace Zandrix::RuntimeInitializer {

/// To be called once, after the services are provided and before the first scene is loaded. It returns at once:
/// analytics, advertising and the forced-update check follow when the consent flow has ended.
void InitializeBeforeSceneLoad();

/// Whether start-up was the first login of its calendar day.
bool IsNewLogin();

} // namespace Zandrix::RuntimeInitializer
