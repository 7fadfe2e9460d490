/*
 * Builds file trees on disk from lists of items and compares trees item by item, for tests that
 * write, copy or check bundles. writeTree creates every item first and sets permission modes
 * afterwards, deepest item first. snapshotTree reads a tree back into a map from relative path to
 * kind, mode and content. treeDifference walks two such maps to name the first mismatch.
 * writeBrowserTree fills a browser bundle with seeded pseudo-random payload by way of writeBundle
 * and writeTree.
 */
#include "testing/file_tree.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

#include "testing/bundle_fixture.h"

namespace lumora::testing {

namespace fs = std::filesystem;

TreeItem file(std::string path, std::string content, mode_t mode) {
  return {TreeItem::Kind::file, std::move(path), std::move(content), mode};
}

TreeItem folder(std::string path, mode_t mode) {
  return {TreeItem::Kind::folder, std::move(path), "", mode};
}

TreeItem link(std::string path, std::string target) {
  // 0777 only fills the mode field; writeTree leaves links out when it sets modes.
  return {TreeItem::Kind::link, std::move(path), std::move(target), 0777};
}

void writeTree(const fs::path& root, const std::vector<TreeItem>& items) {
  fs::create_directories(root);
  for (const auto& item : items) {
    fs::path path = root / item.path;
    // Parent folders are made with default modes; if the list also names one of them, it gets its
    // mode in the second pass.
    fs::create_directories(path.parent_path());
    switch (item.kind) {
      case TreeItem::Kind::file: {
        // Truncation means that when a file is listed twice, the last content wins.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(item.content.data(), static_cast<std::streamsize>(item.content.size()));
        if (!out) throw std::runtime_error("cannot write " + path.string());
        break;
      }
      case TreeItem::Kind::folder:
        fs::create_directories(path);
        break;
      case TreeItem::Kind::link:
        // The content becomes the link target exactly as written, so a relative target resolves
        // from the link's own folder.
        fs::create_symlink(item.content, path);
        break;
    }
  }
  // Deepest first, so that a read-only folder is not closed before its contents get their modes.
  std::vector<const TreeItem*> byDepth;
  for (const auto& item : items) {
    if (item.kind != TreeItem::Kind::link) byDepth.push_back(&item);
  }
  // Depth is the count of '/', so "a/b/c" (2) sorts before "a/b" (1); stable_sort keeps list order
  // among items of equal depth.
  std::stable_sort(byDepth.begin(), byDepth.end(), [](const TreeItem* a, const TreeItem* b) {
    return std::count(a->path.begin(), a->path.end(), '/') >
           std::count(b->path.begin(), b->path.end(), '/');
  });
  for (const auto* item : byDepth) {
    // Throws at the first chmod that fails; items handled before it keep their new modes.
    if (::chmod((root / item->path).c_str(), item->mode) != 0) {
      throw std::runtime_error("cannot chmod " + item->path);
    }
  }
}

TreeSnapshot snapshotTree(const fs::path& root) {
  TreeSnapshot snapshot;
  struct stat rootStat;
  // A missing root gives an empty snapshot without even ".", and treeDifference reports that as a
  // missing tree.
  if (::lstat(root.c_str(), &rootStat) != 0) return snapshot;
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file-type bits.
  snapshot.items["."] = {"folder", static_cast<mode_t>(rootStat.st_mode & 07777), ""};
  // By default the iterator does not descend through links to folders, so a linked folder appears
  // once, as a link.
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    struct stat st;
    if (::lstat(it->path().c_str(), &st) != 0) throw std::runtime_error("lstat failed");
    TreeSnapshot::Item item;
    item.mode = st.st_mode & 07777;
    if (S_ISLNK(st.st_mode)) {
      item.kind = "link";
      item.content = fs::read_symlink(it->path()).string();
      // Link modes are zeroed, so two links compare by their targets alone.
      item.mode = 0;
    } else if (S_ISDIR(st.st_mode)) {
      item.kind = "folder";
    } else if (S_ISREG(st.st_mode)) {
      item.kind = "file";
      item.content.resize(static_cast<size_t>(st.st_size));
      std::ifstream in(it->path(), std::ios::binary);
      in.read(item.content.data(), st.st_size);
      // If a file yields fewer bytes than its size, this throws rather than keep a partial
      // snapshot.
      if (in.gcount() != st.st_size) throw std::runtime_error("short read");
    } else {
      // Sockets, pipes and devices are recorded by kind only, with no content.
      item.kind = "special";
    }
    // Keys are relative to the root, so trees in different places compare equal when their
    // contents match.
    snapshot.items[fs::relative(it->path(), root).string()] = std::move(item);
  }
  return snapshot;
}

std::optional<std::string> treeDifference(const TreeSnapshot& a, const TreeSnapshot& b) {
  const auto& left = a.items;
  const auto& right = b.items;
  // An empty snapshot stands for a missing root: two missing trees count as the same, while one
  // missing tree is reported.
  if (left.empty() || right.empty()) {
    if (left.empty() && right.empty()) return std::nullopt;
    return std::string(left.empty() ? "first" : "second") + " tree is missing";
  }
  // Names are walked in sorted map order, and kind, then mode, then content is checked, so the
  // reported difference is the first by path.
  for (const auto& [name, item] : left) {
    auto other = right.find(name);
    if (other == right.end()) return name + " only in the first tree";
    if (item.kind != other->second.kind) return name + " differs in kind";
    if (item.mode != other->second.mode) return name + " differs in permissions";
    if (item.content != other->second.content) return name + " differs in content";
  }
  // This pass only looks for names that are in the second tree alone; shared names were already
  // compared above.
  for (const auto& [name, item] : right) {
    if (!left.contains(name)) return name + " only in the second tree";
  }
  return std::nullopt;
}

std::optional<std::string> treeDifference(const fs::path& a, const fs::path& b) {
  return treeDifference(snapshotTree(a), snapshotTree(b));
}

void writeBrowserTree(const fs::path& bundle, const std::string& version, unsigned seed,
                      size_t fileCount, size_t largeFileBytes) {
  writeBundle(bundle, browserInfo(version));
  // mt19937_64 is fully specified by the standard, so the same seed always gives the same bytes.
  std::mt19937_64 random(seed);
  auto bytes = [&](size_t size) {
    std::string text(size, '\0');
    // Each draw supplies eight bytes and the last draw is cut to what remains: a size of 203 takes
    // 26 draws, using 3 bytes of the last one.
    for (size_t i = 0; i < size; i += 8) {
      uint64_t value = random();
      std::memcpy(text.data() + i, &value, std::min<size_t>(8, size - i));
    }
    return text;
  };
  std::vector<TreeItem> items = {
      folder("Contents/Frameworks/Lumora.framework/Versions/A/Resources"),
      link("Contents/Frameworks/Lumora.framework/Versions/Current", "A"),
      link("Contents/Frameworks/Lumora.framework/Lumora", "Versions/Current/Lumora"),
      file("Contents/Frameworks/Lumora.framework/Versions/A/Lumora", bytes(largeFileBytes), 0755),
      file("Contents/Resources/readonly.dat", bytes(100 + seed % 7), 0444),
      file("Contents/Resources/seed.txt", std::to_string(seed)),
  };
  for (size_t i = 0; i < fileCount; ++i) {
    // Every sixteenth file (i = 0, 16, …) is large; with the default 24 files, that means items 0
    // and 16.
    bool large = i % 16 == 0;
    // Spreads the files over 7 group folders, each with 3 sub folders: i = 10 goes to group3/sub1.
    std::string dir =
        "Contents/Resources/group" + std::to_string(i % 7) + "/sub" + std::to_string(i % 3);
    // Small files get 200 + (i*37) % 3000 bytes, so i = 1 gets 237; a file whose index is a
    // multiple of 5 is executable.
    items.push_back(file(dir + "/item" + std::to_string(i) + ".bin",
                         bytes(large ? largeFileBytes : 200 + (i * 37) % 3000),
                         i % 5 == 0 ? 0755 : 0644));
  }
  // Runs after writeBundle, so these items are added into the bundle's existing Contents folder.
  writeTree(bundle, items);
}

}  // namespace lumora::testing
