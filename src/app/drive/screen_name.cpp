#include "app/drive/screen_name.h"

#include "app/drive/driver.h"

#include "foundation/navigation/show_behaviour.h"
#include "platform/scene/engine.h"

#include <algorithm>
#include <functional>

namespace vashtel {

std::string ScreenName() {
    Scene& scene = Engine::ActiveScene();
    // The path of most segments wins; of two as deep, the later in the tree, which draws above.
    std::string deepest;
    long most = -1;
    std::function<void(const Object&)> visit = [&](const Object& object) {
        if (!IsShown(object)) return;
        if (auto* node = object.GetComponent<BaseShowBehaviour>(); node && node->IsShown()) {
            if (auto path = node->GetCurrentPath(); path && !path->empty()) {
                long segments = std::ranges::count(*path, '.');
                if (segments >= most) {
                    most = segments;
                    deepest = *path;
                }
            }
        }
        for (const auto& child : object.Children()) visit(*child);
    };
    visit(scene.Root());
    return deepest.empty() ? scene.Name() : scene.Name() + "." + deepest;
}

}  // namespace vashtel
