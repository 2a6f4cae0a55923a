#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "output_file.h"

namespace vh {

/// The built content. It lists what each job wrote, to skip jobs whose inputs are unchanged and to remove what no job
/// makes any more. Files that it did not write are left alone.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path folder);

    /// Writes the files of `make`, unless those of a job with this key are there. Any thread may call it.
    void Produce(const std::string& key, const std::function<std::vector<OutputFile>()>& make);
    /// Ends a build in which every job was produced.
    void RemoveStale();

private:
    std::vector<std::string> IntactFilesOf(const std::string& key) const;
    void Claim(const std::string& name, const std::string& key);

    std::filesystem::path Folder;
    std::mutex Lock;
    /// From a file's name to the key of its job.
    std::map<std::string, std::string> Earlier, Current;
};

}  // namespace vh
