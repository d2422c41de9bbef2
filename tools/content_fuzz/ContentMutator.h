#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace contentfuzz {

// Spoils a copy of a content folder in one of the ways authors and disks do: edited and
// huge numbers, swapped types, deleted fields and files, deep nesting, truncation, broken
// links, prototypes made to build themselves. The same generator state gives the same
// mutation.
class ContentMutator {
public:
    // The files of `folder` (the copy to spoil), listed once so that every choice is stable.
    explicit ContentMutator(std::filesystem::path folder);

    // Applies one mutation and says what it did ("number: data/Carriages.json /items/3/health = 1e39").
    std::string Mutate(std::mt19937_64& random);

private:
    std::string MutateJson(std::mt19937_64& random, const std::filesystem::path& file);
    std::string MutateText(std::mt19937_64& random, const std::filesystem::path& file);
    std::string MutateFiles(std::mt19937_64& random);
    std::string MakeSelfBuilding(std::mt19937_64& random);

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;  // relative to the folder, sorted
    std::vector<std::filesystem::path> jsonFiles_;
};

}  // namespace contentfuzz
