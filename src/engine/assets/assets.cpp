/*
 * Keeps a catalogue of assets by kind and address, and loads each one when it is first asked for.
 * Folders and XML texts are added in batches, where a later batch replaces what earlier ones
 * defined under the same kind and address. A loaded asset is kept in its record, and long lists of
 * requests are worked off in portions through the mailbox.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <list>
#include <map>

#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/mailbox.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

/// Reading an asset takes microseconds (a picture decodes only when drawn), while every frame that a load spans is a
/// frame drawn before the game can go on.
constexpr std::size_t AssetsPerFrame = 256;

constexpr std::pair<std::string_view, std::string_view> KindsByExtension[] = {
    {".png", "Texture"}, {".ogg", "Sound"}, {".ttf", "Font"}, {".otf", "Font"},
    {".json", "Text"},   {".txt", "Text"},  {".csv", "Text"}};

struct Record {
    AssetEntry Entry;
    int Batch = 0;
    Asset<void> Loaded = nullptr;
    bool Loading = false;
};

using RecordsByAddress = std::map<std::string, Record, std::less<>>;

struct Catalogue {
    // Entries point to elements inside these documents. A list keeps them in place as more are
    // added, which a vector would not.
    std::list<XmlElement> Documents;
    std::map<std::string, RecordsByAddress, std::less<>> Kinds;
    int Batch = 0;

    Record* Find(std::string_view kind, std::string_view address) {
        const auto records = Kinds.find(kind);
        if (records == Kinds.end()) return nullptr;
        const auto record = records->second.find(address);
        return record == records->second.end() ? nullptr : &record->second;
    }

    void Add(AssetEntry entry) {
        Record& record = Kinds[entry.Kind][entry.Address];
        // A second definition within one batch is logged and dropped, so the first one stays. A
        // new record has batch 0, and the counter is raised before anything is added, so a new
        // record cannot be taken for a duplicate.
        if (record.Batch == Batch) {
            Log::Error("{}: the {} \"{}\" is already defined at {}", entry.Source.ToString(), entry.Kind, entry.Address,
                       record.Entry.Source.ToString());
            return;
        }
        // Replacing the whole record also drops the loaded asset, so the next request loads the
        // new definition.
        record = {std::move(entry), Batch};
    }

    void AddElement(const XmlElement& element, const std::string& defaultAddress, const fs::path& file) {
        Add({element.Name, element.Value("address", defaultAddress), SplitList(element.Value("labels")), file, &element,
             element.Source});
    }

    void AddXml(std::string_view text, const std::string& name, const fs::path& file) {
        const XmlElement& root = Documents.emplace_back(XmlElement::Parse(text, name));
        // A bundle's children are assets of their own and must be named. Any other root is a
        // single asset, which can fall back on the file's name without its extension.
        if (root.Name != "Bundle") return AddElement(root, root.Value("name", file.stem().string()), file);
        for (const XmlElement& child : root.Children) AddElement(child, child.Required("name"), file);
    }

    void AddFile(const fs::path& file, const std::string& name) {
        const std::string extension = file.extension().string();
        if (extension == ".xml") return AddXml(ReadFile(file), name, file);
        // Files with other extensions are passed over silently.
        if (const auto* kind = FindIf(KindsByExtension, [&](const auto& row) { return row.first == extension; })) {
            const SourceLine source{std::make_shared<std::string>(name), 1};
            // A file's name cannot hold the slash that an address may.
            Add({std::string(kind->second), ReplaceAll(file.stem().string(), "%2F", "/"), {}, file, nullptr, source});
        }
    }
};

RunLocal<Catalogue> TheCatalogue;

}  // namespace

Asset<TextAsset> TextAsset::Load(const AssetEntry& entry) {
    return std::make_shared<TextAsset>(TextAsset{entry.Xml ? entry.Xml->Text : ReadFile(entry.File)});
}

void Assets::AddFolder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
        files.push_back(at->path());
    }
    // An error ends the walk, but the files found until then are still added.
    if (error) Log::Error("Cannot read the content folder {}: {}", folder.string(), error.message());
    // Sorting makes the order of definition, and so which of two duplicates stays, independent of
    // the order in which the file system lists them.
    std::sort(files.begin(), files.end());
    ++TheCatalogue->Batch;
    for (const fs::path& file : files) {
        Guard(std::string_view(), [&] { TheCatalogue->AddFile(file, file.lexically_relative(folder).string()); });
    }
}

void Assets::AddXml(std::string_view text, const std::string& fileName) {
    // The text is a batch of its own, so it can override assets added before it.
    ++TheCatalogue->Batch;
    TheCatalogue->AddXml(text, fileName, fileName);
}

const AssetEntry* Assets::Find(std::string_view kind, std::string_view address) {
    const Record* record = TheCatalogue->Find(kind, address);
    return record ? &record->Entry : nullptr;
}

std::vector<const AssetEntry*> Assets::List(std::string_view kind, std::string_view label) {
    std::vector<const AssetEntry*> entries;
    // The records are sorted by address, so the list is too. An unknown kind gives an empty list.
    for (const auto& [address, record] : TheCatalogue->Kinds[std::string(kind)]) {
        if (label.empty() || IsIn(label, record.Entry.Labels)) entries.push_back(&record.Entry);
    }
    return entries;
}

Asset<void> Assets::GetErased(std::string_view kind, std::string_view address, Asset<void> (*load)(const AssetEntry&)) {
    Record* const record = TheCatalogue->Find(kind, address);
    if (!record) throw GameError("There is no {} with the address \"{}\".", kind, address);
    if (record->Loaded) return record->Loaded;
    // The flag is still set only if this asset was asked for again during its own load, as when A
    // needs B and B needs A. Failing here ends what would be an endless recursion.
    if (std::exchange(record->Loading, true)) record->Entry.Source.Fail(fmt::format("\"{}\" needs itself", address));
    try {
        record->Loaded = load(record->Entry);
    } catch (const ContentError&) {
        record->Loading = false;
        throw;
    } catch (const std::exception& error) {
        record->Loading = false;
        record->Entry.Source.Fail(error.what());
    }
    record->Loading = false;
    return record->Loaded;
}

std::vector<std::string> Assets::AddressesOf(std::string_view kind, std::string_view label) {
    std::vector<std::string> addresses;
    for (const AssetEntry* entry : List(kind, label)) addresses.push_back(entry->Address);
    return addresses;
}

void Assets::LoadLater(Request request) {
    Mailbox::OfThisRun()->Post([request = std::move(request)]() mutable { Continue(request); });
}

void Assets::Continue(Request& request) {
    const std::size_t count = request.Addresses.size();
    try {
        // The end is fixed on entry: 600 addresses are loaded as 256, 256 and 88, in three calls.
        for (const std::size_t end = std::min(count, request.Next + AssetsPerFrame); request.Next < end;) {
            const std::string& address = request.Addresses[request.Next++];
            // `Next` has already moved on, so the progress passed with the last address is exactly
            // 1.
            request.LoadOne(address, static_cast<float>(request.Next) / static_cast<float>(count));
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // The first failure ends the request, and the addresses after it are not loaded.
        return request.Fail(error.what());
    }
    // An empty list of addresses comes straight here and succeeds.
    request.Next < count ? LoadLater(std::move(request)) : request.Succeed();
}

}  // namespace vh
