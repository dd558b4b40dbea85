/*
 * Reads baked atlases and finds their sprites by path. Atlas::Load opens the pages first and then
 * builds each sprite with a pointer to its page, turning the file's downward coordinates upward.
 * Sprites::Add takes ownership of an atlas and enters its sprites in one index for the process,
 * which TryFind searches and Find and Resolve build on. Atlases are never removed from that
 * registry, so the sprite pointers it hands out stay valid while it lives.
 */
#include "platform/graphics/atlas.h"

#include "platform/graphics/texture_source.h"

#include "platform/core/log.h"
#include "platform/scene/content_loader.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace vashtel {

std::unique_ptr<Atlas> Atlas::Load(const std::filesystem::path& description) {
    std::ifstream in(description);
    if (!in) throw std::runtime_error("cannot read " + description.string());
    auto atlas = std::make_unique<Atlas>();
    try {
        nlohmann::json json = nlohmann::json::parse(in);
        bool premultiplied = json.value("premultiplied", false);
        for (const auto& page : json.at("pages")) {
            atlas->pages_.push_back(
                TextureSource::Open(description.parent_path() / page.at("file").get<std::string>(), premultiplied));
        }
        for (const auto& [name, entry] : json.at("sprites").items()) {
            std::size_t pageIndex = entry.at("page");
            if (pageIndex >= atlas->pages_.size()) throw std::runtime_error(name + " names a missing page");
            // The page is owned by the atlas through a shared pointer, so a sprite must not be
            // used after its atlas is gone.
            const Texture& page = *atlas->pages_[pageIndex];
            auto rect = entry.at("rect").get<std::array<float, 4>>();
            auto size = entry.at("size").get<std::array<float, 2>>();
            auto pivot = entry.at("pivot").get<std::array<float, 2>>();
            Sprite sprite{.name = name, .texture = &page};
            // Page rows run downward; texture v runs upward from the first row as the device sees it.
            float w = float(page.Width()), h = float(page.Height());
            // Left, bottom, right, top. On a page of 100 by 200, the rect 10, 20, 30, 40 gives
            // 0.1, 0.3, 0.4, 0.1.
            sprite.uv = {rect[0] / w, (rect[1] + rect[3]) / h, (rect[0] + rect[2]) / w, rect[1] / h};
            sprite.size = {size[0], size[1]};
            // A pivot a quarter down from the top, 0.25, becomes 0.75 up from the bottom.
            sprite.pivot = {pivot[0], 1 - pivot[1]};
            if (entry.contains("slice")) {
                // Baked as left, top, right, bottom, reading the picture downward.
                auto slice = entry.at("slice").get<std::array<float, 4>>();
                // Reordered to left, bottom, right, top: 4, 8, 5, 12 becomes 4, 12, 5, 8.
                sprite.border = {slice[0], slice[3], slice[2], slice[1]};
            }
            atlas->sprites_.emplace(name, std::move(sprite));
        }
    } catch (const nlohmann::json::exception& error) {
        // Covers bad syntax, missing fields and values of the wrong type, adding the path that the
        // parser does not know.
        throw std::runtime_error(description.string() + ": " + error.what());
    }
    return atlas;
}

const Sprite* Atlas::Find(std::string_view name) const {
    auto it = sprites_.find(std::string(name));
    return it == sprites_.end() ? nullptr : &it->second;
}

namespace {
struct Registry {
    std::vector<std::unique_ptr<Atlas>> atlases;
    std::unordered_map<std::string, const Sprite*> byPath;
    std::set<std::string, std::less<>> warned;
};
Registry& State() {
    static Registry registry;
    return registry;
}
}  // namespace

void Sprites::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // The order decides which sprite wins when two atlases share a name: the last one added.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) Add(Atlas::Load(file));
}

const Atlas& Sprites::Add(std::unique_ptr<Atlas> atlas) {
    Registry& registry = State();
    // The pointers survive the move below, since moving the unique_ptr leaves the atlas where it
    // is.
    for (const auto& [name, sprite] : atlas->All()) registry.byPath[name] = &sprite;
    registry.atlases.push_back(std::move(atlas));
    return *registry.atlases.back();
}

const Sprite* Sprites::TryFind(std::string_view path) {
    auto& byPath = State().byPath;
    auto it = byPath.find(std::string(path));
    return it == byPath.end() ? nullptr : it->second;
}

const Sprite* Sprites::Find(std::string_view path) {
    const Sprite* sprite = TryFind(path);
    // The insert succeeds just the first time for a path, so a sprite asked for every frame warns
    // once.
    if (!sprite && State().warned.insert(std::string(path)).second) Log::Warning("no sprite named '{}'", path);
    return sprite;
}

std::size_t Sprites::Count() { return State().byPath.size(); }

const Sprite* Sprites::Resolve(std::string_view path) {
    if (path.empty()) return nullptr;
    // TryFind keeps the log quiet here, as the exception already reports the name.
    if (ContentLoader::IsChecking() && !TryFind(path))
        throw std::invalid_argument("no sprite '" + std::string(path) + "'");
    return Find(path);
}

}  // namespace vashtel
