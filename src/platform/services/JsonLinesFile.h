#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// A file that grows by one JSON object a line. Lines are buffered until Flush, which
// appends them and syncs the file, so a run that is killed keeps every flushed line whole.
// What is still buffered is flushed when the writer ends.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    void Append(const nlohmann::ordered_json& object);
    // False (with the reason logged) when the lines cannot be written; they are kept for the
    // next try.
    bool Flush();

    const std::filesystem::path& File() const { return file_; }
    std::size_t PendingCount() const { return pending_.size(); }

private:
    std::filesystem::path file_;
    std::vector<std::string> pending_;
};

}  // namespace platform
