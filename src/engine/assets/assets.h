#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/operation.h"
#include "engine/base/xml.h"

namespace vh {

/// A loaded asset. An asset type has `static constexpr std::string_view Kind` and
/// `static Asset<T> Load(const AssetEntry&)`, which throws on bad content.
template <class T>
using Asset = std::shared_ptr<T>;

/// One line of the catalogue.
struct AssetEntry {
    std::string Kind, Address;
    std::vector<std::string> Labels;
    std::filesystem::path File;
    /// Its element, for an asset written in XML; it lives as long as the run.
    const XmlElement* Xml = nullptr;
    SourceLine Source;
};

/// A .json, .txt or .csv file.
struct TextAsset {
    static constexpr std::string_view Kind = "Text";
    static Asset<TextAsset> Load(const AssetEntry& entry);

    std::string Text;
};

/// The catalogue of content. An address is a key among the assets of one kind, never a path. An asset is read once,
/// when it is first asked for, and stays for the run.
class Assets {
public:
    /// Adds every asset below a folder, replacing earlier folders' assets of the same address. Bad files are logged.
    static void AddFolder(const std::filesystem::path& folder);
    /// Adds the assets of an XML text, as if it were a file of that name.
    static void AddXml(std::string_view text, const std::string& fileName);

    static const AssetEntry* Find(std::string_view kind, std::string_view address);
    /// Sorted by address.
    static std::vector<const AssetEntry*> List(std::string_view kind, std::string_view label = {});

    template <class T>
    static bool Exists(std::string_view address) {
        return Find(T::Kind, address) != nullptr;
    }

    /// Loads at once; throws when the asset is missing or malformed.
    template <class T>
    static Asset<T> Get(std::string_view address) {
        return std::static_pointer_cast<T>(
            GetErased(T::Kind, address, [](const AssetEntry& entry) -> Asset<void> { return T::Load(entry); }));
    }

    /// Completes on a later frame. A failure is logged too.
    template <class T>
    static Operation<Asset<T>> Load(std::string address) {
        auto operation = Operation<Asset<T>>::Begin();
        LoadLater({
            .Addresses = {address},
            .LoadOne = [](const std::string& one, float) { Get<T>(one); },
            .Succeed = [=] { operation.Succeed(Get<T>(address)); },
            .Fail = [=](const std::string& error) { operation.Fail(error); },
        });
        return operation;
    }

    /// Loads all assets with a label, spread over frames, in the order of their addresses.
    template <class T>
    static Operation<std::vector<Asset<T>>> LoadLabelled(std::string_view label) {
        auto operation = Operation<std::vector<Asset<T>>>::Begin();
        const auto loaded = std::make_shared<std::vector<Asset<T>>>();
        LoadLater({
            .Addresses = AddressesOf(T::Kind, label),
            .LoadOne =
                [=](const std::string& one, float progress) {
                    loaded->push_back(Get<T>(one));
                    operation.SetProgress(progress);
                },
            .Succeed = [=] { operation.Succeed(std::move(*loaded)); },
            .Fail = [=](const std::string& error) { operation.Fail(error); },
        });
        return operation;
    }

private:
    struct Request {
        std::vector<std::string> Addresses;
        std::function<void(const std::string& address, float progress)> LoadOne;
        std::function<void()> Succeed;
        std::function<void(const std::string& error)> Fail;
        std::size_t Next = 0;
    };

    static Asset<void> GetErased(std::string_view kind, std::string_view address,
                                 Asset<void> (*load)(const AssetEntry&));
    static std::vector<std::string> AddressesOf(std::string_view kind, std::string_view label);
    static void LoadLater(Request request);
    static void Continue(Request& request);
};

/// Names an asset that is loaded only when needed. As a field, its address is checked against the catalogue.
template <class T>
struct AssetReference {
    AssetReference() = default;
    AssetReference(std::string address) : Address(std::move(address)) {}
    AssetReference(const char* address) : Address(address) {}

    explicit operator bool() const { return !Address.empty(); }
    Operation<Asset<T>> Load() const { return Assets::Load<T>(Address); }

    std::string Address;
};

}  // namespace vh
