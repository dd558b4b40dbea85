#include "app/game.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/models/shared_models.h"
#include "backend/settings/settings.h"
#include "backend/startup/service_overlays.h"
#include "fighters/equipped_weapons.h"
#include "fighters/notifications.h"
#include "foundation/navigation/show_behaviour.h"
#include "lobby/rewards/lootbox_model.h"
#include "lobby/screens/prebattle.h"
#include "lobby/screens/resource_distributor.h"
#include "lobby/tutorial/tutor_controller.h"
#include "platform/device/localization.h"
#include "platform/scene/content.h"
#include "platform/ui/event_system.h"

namespace vashtel {

// The one place where the layers meet: each lower layer announces, and this connects the
// announcement to the layer above that acts on it.
void ConnectLayers() {
    static Connections connections;
    connections.Clear();
    ConnectBackend();
    // The phone's back key closes the sign-in page over the game first; otherwise it steps back
    // through the screens, as the back buttons do.
    connections += EventSystem::BackPressed.Connect([] {
        if (UIAccountPageController::TakeBack()) return;
        if (auto* root = RootShowBehaviour::Instance()) root->Back();
    });
    // Texts that screens compose in code follow a change of language, as the bound texts do.
    connections += Localization::LanguageChanged.Connect([] {
        SharedDojo().Raise();
        SharedFighter().Raise();
        Settings::Instance().Raise();
    });
    // What the player does by himself stands for the tutorial that would teach it.
    GatewayHooks::addTutorialData = [](const std::string& marker) { TutorController::Remember(marker); };
    GatewayHooks::flushTutorial = [] { TutorController::Flush(); };
    // The rewards of an upload wait for the lobby's distributor; a fight done resets the quick draws.
    GatewayHooks::enqueueRewards = [](const RewardList& rewards) {
        if (rewards) ResourceDistributorController::Enqueue(*rewards);
    };
    GatewayHooks::resetReroll = [] { QuickMatchPrebattleController::ResetReroll(); };
    // Once the rewards are handed out, the tutorial picks its next step.
    connections += ResourceDistributorController::OnFinish.Connect([] {
        if (auto* tutor = TutorController::Instance()) tutor->StartTutorial();
    });
    ConnectLootboxModel();
    connections += UIEquippedWeaponsController::onSwapped.Connect([] {
        if (auto* tutor = TutorController::Instance()) tutor->Signal("Weapon.Swap");
    });
    // The catalogs that screens draw items with, and the new-item marks that answers bring.
    LoadCatalogs(Content::Path("catalogs"));
    GatewayHooks::checkRewards = [](const std::string& fighterId, const RewardList& rewards) {
        NotificationsController::Instance().CheckRewards(fighterId, &rewards);
    };
    GatewayHooks::removeFighterNotifications = [](const std::string& fighterId) {
        NotificationsController::Instance().RemoveFighterNotifications(fighterId);
    };
    GatewayHooks::clearNotifications = [] { NotificationsController::Instance().Clear(); };
    GatewayHooks::loadNotifications = [] { NotificationsController::Instance().Load(); };
}

}  // namespace vashtel
