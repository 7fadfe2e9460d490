#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumora::testing {

// One item of a tree that a test writes: a file with its bytes, a folder, or a symbolic link
// with its target. Modes are applied after the whole tree is written.
struct TreeItem {
  enum class Kind { file, folder, link };
  Kind kind;
  std::string path;     // relative to the tree's root
  std::string content;  // file bytes, or link target
  mode_t mode = 0644;   // files and folders
};

TreeItem file(std::string path, std::string content, mode_t mode = 0644);
TreeItem folder(std::string path, mode_t mode = 0755);
TreeItem link(std::string path, std::string target);

void writeTree(const std::filesystem::path& root, const std::vector<TreeItem>& items);

// What a tree holds, item by item (relative path → kind, permission bits, link target or file
// bytes); empty when nothing is at the root.
struct TreeSnapshot {
  struct Item {
    std::string kind;
    mode_t mode = 0;
    std::string content;
  };
  std::map<std::string, Item> items;
};
TreeSnapshot snapshotTree(const std::filesystem::path& root);

// The first difference between two trees, or nothing when they are the same.
std::optional<std::string> treeDifference(const TreeSnapshot& a, const TreeSnapshot& b);
std::optional<std::string> treeDifference(const std::filesystem::path& a,
                                          const std::filesystem::path& b);

// A valid browser bundle of the given version with `fileCount` payload files in nested folders
// (bytes derived from `seed`, so that two seeds differ in all of them), a few of `largeFileBytes`,
// the rest small; executables, a read-only file and framework-style symbolic links included.
void writeBrowserTree(const std::filesystem::path& bundle, const std::string& version,
                      unsigned seed, size_t fileCount = 24, size_t largeFileBytes = 256 * 1024);

}  // namespace lumora::testing
