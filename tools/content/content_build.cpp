/*
 * Runs one pass from a source folder to an output folder. Source files are listed, then handled in
 * parallel: drawings are only parsed, while recipes and other files are produced at once. After
 * that, drawing names are checked for clashes, pictures are rendered, and sprites are grouped by
 * atlas and packed into pages. Outputs go through the output folder under keys made from their
 * inputs, and slow results also through the shared cache.
 */
#include "content_build.h"

#include <algorithm>
#include <map>

#include "atlas.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "output_folder.h"
#include "parallel.h"
#include "rasterizer.h"
#include "sound_build.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

/// One run of the build.
class ContentBuild {
public:
    // The style is read through the member Source, which is declared ahead of it and so already
    // holds the path; the parameter has been moved from by then. The cache is kept by reference
    // and must outlive the build.
    ContentBuild(fs::path source, const fs::path& out, const Cache& cache)
        : Source(std::move(source)), Out(out), Results(cache), Style(DrawingStyle::Read(Source)) {}

    void Run() {
        const std::vector<fs::path> files = SourceFiles();
        // One list per file, so that parallel tasks write to separate elements. The pointers that
        // Unique returns lead into these lists, which must stay unchanged until the pages are
        // written.
        std::vector<std::vector<Drawing>> drawings(files.size());
        ForEachInParallel(files.size(), [&](std::size_t i) {
            if (files[i].extension() == ".svg") {
                drawings[i] = ReadDrawings(Source / files[i], Style);
            } else {
                BuildFile(files[i]);
            }
        });
        BuildDrawings(Unique(drawings));
        // This comes last, because only now has every current output been produced.
        Out.RemoveStale();
    }

private:
    /// Relative to the source folder, in the same order everywhere.
    std::vector<fs::path> SourceFiles() const {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Source)) {
            const fs::path file = entry.path().lexically_relative(Source);
            const bool hidden = file.filename().string().starts_with('.');
            // The path is relative, so only a style file at the top of the source folder is left
            // out.
            if (entry.is_regular_file() && !hidden && file != DrawingStyle::FileName) files.push_back(file);
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    void BuildFile(const fs::path& file) {
        const std::string bytes = ReadFile(Source / file);
        // The path counts as well as the bytes: two equal files in different folders need an
        // output each.
        const std::string fingerprint = Fingerprint(file.generic_string() + '\n' + bytes);
        if (file.extension() == ".recipe") {
            const std::string key = fmt::format("sound{}-{}", SoundVersion, fingerprint);
            const auto synthesise = [&] { return BuildSounds(bytes, (Source / file).string()); };
            return Out.Produce(key, [&] { return Results.Files(key, synthesise); });
        }
        Out.Produce("copy-" + fingerprint, [&] { return std::vector<OutputFile>{{file.generic_string(), bytes}}; });
    }

    static std::vector<const Drawing*> Unique(const std::vector<std::vector<Drawing>>& files) {
        std::map<std::pair<bool, std::string>, const Drawing*> byName;
        std::vector<const Drawing*> all;
        for (const std::vector<Drawing>& file : files) {
            for (const Drawing& drawing : file) {
                // The flag in the key lets a sprite and a texture share a name.
                const auto [first, added] = byName.emplace(std::pair(drawing.IsSprite(), drawing.Name), &drawing);
                if (!added) {
                    throw ContentError("{}: \"{}\" is also drawn at {}.", drawing.Place, drawing.Name,
                                       first->second->Place);
                }
                all.push_back(&drawing);
            }
        }
        return all;
    }

    void BuildDrawings(const std::vector<const Drawing*>& drawings) {
        // Pictures are rendered ahead of the pages, so that one large atlas still uses every core.
        std::vector<KeptPart> kept(drawings.size());
        ForEachInParallel(drawings.size(), [&](std::size_t i) {
            const Drawing& drawing = *drawings[i];
            const std::string picture = PictureOf(drawing, Results);
            if (drawing.IsSprite()) {
                kept[i] = KeptPart::Of(drawing, Bitmap::FromPng(picture));
                return;
            }
            // The name is part of the output path, so textures with equal pictures still need keys
            // of their own.
            Out.Produce(PictureKey(drawing) + Fingerprint(drawing.Name), [&] {
                return std::vector<OutputFile>{{"textures/" + drawing.Name + ".png", picture}};
            });
        });

        // Ordered by atlas name, with the sprites in source order, so that the packer gets the
        // same input on every run.
        std::map<std::string, std::vector<AtlasSprite>> atlases;
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            if (drawings[i]->IsSprite()) atlases[drawings[i]->Atlas].push_back({drawings[i], kept[i]});
        }
        std::vector<AtlasPage> pages;
        for (const auto& [name, sprites] : atlases) {
            for (AtlasPage& page : PackAtlas(name, sprites)) pages.push_back(std::move(page));
        }
        ForEachInParallel(pages.size(), [&](std::size_t i) {
            const std::string key = pages[i].Key();
            Out.Produce(key, [&] { return Results.Files(key, [&] { return pages[i].Files(Results); }); });
        });
    }

    fs::path Source;
    OutputFolder Out;
    const Cache& Results;
    DrawingStyle Style;
};

}  // namespace

void BuildContent(const fs::path& source, const fs::path& out, const Cache& cache) {
    ContentBuild(source, out, cache).Run();
}

}  // namespace vh
