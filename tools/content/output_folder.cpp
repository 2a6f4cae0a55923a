/*
 * Remembers from build to build which job key made which file, so that a job whose files are still
 * there need not run. The constructor reads the last list into `Earlier`, which then stays
 * unchanged, so threads read it without the lock; `Current` grows under the lock as jobs claim
 * names. `RemoveStale` has to come last, because it deletes the earlier names that nobody has
 * claimed.
 */
#include "output_folder.h"

#include <fstream>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

constexpr const char* ListName = ".built";
constexpr const char* UnknownKey = "unknown";

// The name is normalised first: `a/../b` becomes `b` and passes, while `a/../../b` becomes `../b`
// and is refused.
bool StaysInside(const fs::path& name) {
    return !name.empty() && name.is_relative() && *name.lexically_normal().begin() != "..";
}

void WriteOver(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush)) throw GameError("Cannot write {}", path.string());
}

}  // namespace

OutputFolder::OutputFolder(fs::path folder) : Folder(std::move(folder)) {
    std::ifstream list(Folder / ListName);
    // `ignore` skips the one space after the key, so a name may hold spaces itself.
    for (std::string key, name; list >> key && std::getline(list.ignore(), name);) {
        if (StaysInside(name)) Earlier[name] = key;
    }
    // A file that was being written when a build broke off spoils the other files of its job too.
    bool brokeOff = false;
    for (const auto& [name, key] : Earlier) brokeOff |= key == UnknownKey;
    if (!brokeOff) return;
    // Only the keys are lost. The names stay, so that `RemoveStale` can still delete what is no
    // longer made.
    for (auto& [name, key] : Earlier) key = UnknownKey;
}

void OutputFolder::Produce(const std::string& key, const std::function<std::vector<OutputFile>()>& make) {
    // A job that made no files looks like one that never ran, so its `make` is called in every
    // build.
    if (const std::vector<std::string> intact = IntactFilesOf(key); !intact.empty()) {
        for (const std::string& name : intact) Claim(name, key);
        return;
    }
    for (const OutputFile& file : make()) {
        // Claiming comes first, so a bad or doubled name throws before its file is touched.
        Claim(file.Name, key);
        {
            // Later lines hold over earlier ones, so until the build ends this file counts as ours but not as sound.
            const std::lock_guard guard(Lock);
            fs::create_directories(Folder);
            std::ofstream(Folder / ListName, std::ios::app) << UnknownKey << ' ' << file.Name << '\n';
        }
        WriteOver(Folder / file.Name, file.Bytes);
    }
}

void OutputFolder::RemoveStale() {
    for (const auto& [name, key] : Earlier) {
        std::error_code ignored;
        if (!Current.contains(name)) fs::remove(Folder / name, ignored);
    }
    std::string list;
    for (const auto& [name, key] : Current) list += key + ' ' + name + '\n';
    // Replaces the lines that `Produce` appended, which gives the new files their real keys.
    WriteFileAtomically(Folder / ListName, list);
}

std::vector<std::string> OutputFolder::IntactFilesOf(const std::string& key) const {
    std::vector<std::string> names;
    for (const auto& [name, earlierKey] : Earlier) {
        if (earlierKey != key) continue;
        // One missing file makes the whole job run again, as `make` gives its files only together.
        if (!fs::is_regular_file(Folder / name)) return {};
        names.push_back(name);
    }
    return names;
}

void OutputFolder::Claim(const std::string& name, const std::string& key) {
    if (!StaysInside(name)) throw ContentError("\"{}\" is outside the content folder.", name);
    const std::lock_guard guard(Lock);
    if (!Current.emplace(name, key).second) throw ContentError("Two sources both make \"{}\".", name);
}

}  // namespace vh
