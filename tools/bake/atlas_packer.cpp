#include "atlas_packer.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace vashtel::bake {

namespace {

void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * alpha + 127) / 255);
    }
}

// Packs the given sprites into one page of the given size; returns which of them fit.
std::vector<bool> TryPage(const std::vector<Sprite>& sprites, const std::vector<std::size_t>& which, int width,
                          int height, std::vector<stbrp_rect>& rects) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    rects.assign(which.size(), stbrp_rect{});
    for (std::size_t i = 0; i < which.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = sprites[which[i]].width + 2 * kPadding;
        rects[i].h = sprites[which[i]].height + 2 * kPadding;
    }
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    std::vector<bool> packed(which.size());
    for (const stbrp_rect& rect : rects) packed[static_cast<std::size_t>(rect.id)] = rect.was_packed != 0;
    return packed;
}

// How far down and across the packed sprites reach, padding included.
PageSize Extent(const std::vector<stbrp_rect>& rects) {
    PageSize extent{1, 1};
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        extent.width = std::max(extent.width, rect.x + rect.w);
        extent.height = std::max(extent.height, rect.y + rect.h);
    }
    return extent;
}

// Packs the sprites onto the page of least area that holds them all, or onto the largest page. Widths
// from the widest sprite's up to the largest page are tried against the full height, and the page is
// then cut to what the sprites reach: a page's pixels cost memory on the device whether or not a
// sprite covers them.
PageSize TryPageSized(const std::vector<Sprite>& sprites, const std::vector<std::size_t>& which,
                      std::vector<stbrp_rect>& rects) {
    int widest = 1;
    for (std::size_t i : which) widest = std::max(widest, sprites[i].width + 2 * kPadding);
    std::optional<PageSize> best;
    std::vector<stbrp_rect> trial;
    // Widths an eighth apart: pages between them differ by less than the packer wastes anyway.
    for (int width = widest;; width = std::min(kMaxPage, width + std::max(1, width / 8))) {
        std::vector<bool> packed = TryPage(sprites, which, width, kMaxPage, trial);
        if (std::all_of(packed.begin(), packed.end(), [](bool fit) { return fit; })) {
            PageSize extent = Extent(trial);
            if (!best || static_cast<long long>(extent.width) * extent.height <
                             static_cast<long long>(best->width) * best->height) {
                best = extent;
                rects = trial;
            }
        }
        if (width == kMaxPage) break;
    }
    if (best) return *best;
    // Not all of them fit: the full page takes what it can, and the rest go on to the next.
    TryPage(sprites, which, kMaxPage, kMaxPage, rects);
    return Extent(rects);
}

// A sprite's group is its folder: "stages/temple/sky" belongs with the rest of "stages/temple".
std::string_view Group(const std::string& name) {
    std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string_view{} : std::string_view(name).substr(0, slash);
}

// Which of the sprites go on the next page: whole groups, taken in turn while the page still holds
// all of them. When no group fits whole, every sprite is offered and the page takes what fits.
std::vector<std::size_t> NextPageSprites(const std::vector<Sprite>& sprites, const std::vector<std::size_t>& which) {
    std::vector<std::string_view> groups;
    for (std::size_t i : which) {
        if (std::find(groups.begin(), groups.end(), Group(sprites[i].name)) == groups.end())
            groups.push_back(Group(sprites[i].name));
    }
    // A group that fills over an eighth of a page (a stage's backdrop, the chests, the skill icons)
    // is drawn by some screens only; on a page beside others, every screen that draws any of them
    // would hold it too.
    auto large = [&](std::string_view group) {
        long long area = 0;
        for (std::size_t i : which) {
            if (Group(sprites[i].name) == group)
                area += static_cast<long long>(sprites[i].width + 2 * kPadding) * (sprites[i].height + 2 * kPadding);
        }
        return area * 8 > static_cast<long long>(kMaxPage) * kMaxPage;
    };
    std::vector<std::size_t> chosen, trial;
    std::vector<stbrp_rect> rects;
    for (std::string_view group : groups) {
        bool alone = large(group);
        if (alone && !chosen.empty()) continue;
        trial = chosen;
        for (std::size_t i : which) {
            if (Group(sprites[i].name) == group) trial.push_back(i);
        }
        std::vector<bool> packed = TryPage(sprites, trial, kMaxPage, kMaxPage, rects);
        if (std::all_of(packed.begin(), packed.end(), [](bool fit) { return fit; })) {
            chosen = std::move(trial);
            if (alone) break;
        }
    }
    if (chosen.empty()) return which;
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

void Blit(const Sprite& sprite, int left, int top, std::vector<std::uint8_t>& page, int pageWidth) {
    // The padding repeats the nearest edge pixel, so linear filtering at the border samples the sprite.
    for (int y = -kPadding; y < sprite.height + kPadding; ++y) {
        int sourceY = std::clamp(y, 0, sprite.height - 1);
        for (int x = -kPadding; x < sprite.width + kPadding; ++x) {
            int sourceX = std::clamp(x, 0, sprite.width - 1);
            const std::uint8_t* from = &sprite.rgba[(static_cast<std::size_t>(sourceY) * sprite.width + sourceX) * 4];
            std::uint8_t* to = &page[(static_cast<std::size_t>(top + y) * pageWidth + (left + x)) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

std::string PageFile(const std::string& atlas, std::size_t page) {
    return page == 0 ? atlas + ".png" : atlas + "-" + std::to_string(page) + ".png";
}

}  // namespace

Sprite LoadSprite(const std::filesystem::path& layout) {
    std::ifstream in(layout);
    if (!in) throw std::runtime_error("cannot read " + layout.string());
    nlohmann::json meta = nlohmann::json::parse(in);
    Sprite sprite;
    sprite.name = meta.at("name");
    std::string image = meta.at("image");
    int channels = 0;
    stbi_uc* pixels = stbi_load(image.c_str(), &sprite.width, &sprite.height, &channels, 4);
    if (!pixels) throw std::runtime_error("cannot read " + image + ": " + stbi_failure_reason());
    sprite.rgba.assign(pixels, pixels + static_cast<std::size_t>(sprite.width) * sprite.height * 4);
    stbi_image_free(pixels);
    Premultiply(sprite.rgba);
    sprite.size = meta.at("size");
    sprite.pivot = meta.at("pivot");
    if (meta.contains("slice")) sprite.slice = meta["slice"].get<std::array<double, 4>>();
    return sprite;
}

std::vector<Placement> Pack(const std::vector<Sprite>& sprites, std::vector<PageSize>& pages) {
    for (const Sprite& sprite : sprites) {
        if (sprite.width + 2 * kPadding > kMaxPage || sprite.height + 2 * kPadding > kMaxPage) {
            throw std::runtime_error(sprite.name + " is larger than a page");
        }
    }
    std::vector<Placement> placements(sprites.size());
    std::vector<std::size_t> remaining(sprites.size());
    for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    pages.clear();
    while (!remaining.empty()) {
        // What draws together (a stage's layers, a fighter's parts) shares a page, so that it
        // draws in one batch.
        std::vector<std::size_t> candidates = NextPageSprites(sprites, remaining);
        std::vector<stbrp_rect> rects;
        PageSize size = TryPageSized(sprites, candidates, rects);
        std::vector<bool> placed(sprites.size());
        for (const stbrp_rect& rect : rects) {
            std::size_t sprite = candidates[static_cast<std::size_t>(rect.id)];
            if (!rect.was_packed) continue;
            placements[sprite] = {static_cast<int>(pages.size()), rect.x + kPadding, rect.y + kPadding};
            placed[sprite] = true;
        }
        std::vector<std::size_t> left;
        for (std::size_t sprite : remaining) {
            if (!placed[sprite]) left.push_back(sprite);
        }
        if (left.size() == remaining.size()) throw std::runtime_error("a sprite does not fit on a page");
        pages.push_back(size);
        remaining = std::move(left);
    }
    return placements;
}

void WriteAtlas(const std::string& atlas, std::vector<Sprite> sprites, const std::filesystem::path& outDir) {
    // Sorting by name makes the pages independent of the order the build system lists the files in.
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
    for (std::size_t i = 1; i < sprites.size(); ++i) {
        if (sprites[i].name == sprites[i - 1].name) throw std::runtime_error("two sprites named " + sprites[i].name);
    }
    std::vector<PageSize> sizes;
    std::vector<Placement> placements = Pack(sprites, sizes);
    if (sizes.empty()) sizes.push_back({1, 1});  // an empty atlas still has its page

    // Rows are stored unfiltered: the game decodes a page on the frame that first draws it, and
    // undoing the predicting filters took more of that time than the inflating did (half of a stage
    // page's decoding, two thirds of the interface's), for files within a tenth of the size.
    stbi_write_force_png_filter = 0;
    nlohmann::json description{{"premultiplied", true}, {"padding", kPadding}};
    nlohmann::json& pageList = description["pages"] = nlohmann::json::array();
    for (std::size_t page = 0; page < sizes.size(); ++page) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(sizes[page].width) * sizes[page].height * 4, 0);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (placements[i].page == static_cast<int>(page)) {
                Blit(sprites[i], placements[i].x, placements[i].y, pixels, sizes[page].width);
            }
        }
        std::string file = PageFile(atlas, page);
        std::string path = (outDir / file).string();
        if (!stbi_write_png(path.c_str(), sizes[page].width, sizes[page].height, 4, pixels.data(),
                            sizes[page].width * 4)) {
            throw std::runtime_error("cannot write " + path);
        }
        pageList.push_back({{"file", file}, {"size", {sizes[page].width, sizes[page].height}}});
    }
    for (std::size_t stale = sizes.size();; ++stale) {
        if (!std::filesystem::remove(outDir / PageFile(atlas, stale))) break;
    }

    nlohmann::json& list = description["sprites"] = nlohmann::json::object();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = sprites[i];
        nlohmann::json entry{{"page", placements[i].page},
                             {"rect", {placements[i].x, placements[i].y, sprite.width, sprite.height}},
                             {"size", sprite.size},
                             {"pivot", sprite.pivot}};
        if (sprite.slice) entry["slice"] = *sprite.slice;
        list[sprite.name] = std::move(entry);
    }
    std::ofstream out(outDir / (atlas + ".json"));
    out << description.dump(1) << '\n';
    if (!out) throw std::runtime_error("cannot write " + atlas + ".json");
}

}  // namespace vashtel::bake
