/*
 * Applies one weighted random mutation to the files on disk under a folder that the constructor
 * lists. Mutate draws a kind and hands over to a helper, which reads what it needs afresh, writes
 * the change back and returns a sentence naming the change and the file. Two helpers have a
 * fallback: a JSON file that does not parse is spoiled as plain text, and a folder without
 * prototype references gets a file mutation. The file lists are not updated after a mutation. All
 * choices come from the caller's generator, so adding, dropping or reordering draws changes what a
 * given seed produces.
 */
#include "ContentMutator.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace contentfuzz {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Values a JSON tree cannot hold are written as this marker string and spliced in as raw
// text once the tree is dumped.
constexpr const char* kRawMarker = "\x01raw\x01";

// `items` must hold at least one element, since the upper bound size() - 1 would wrap around for
// an empty vector. The result refers into `items`, so it lives no longer than that vector.
template <class T>
const T& Pick(std::mt19937_64& random, const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

// Binary mode keeps byte offsets equal to those on disk. A file that cannot be opened reads as an
// empty string, which JSON parsing then rejects.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Every value of the tree with its pointer, in document order.
void Collect(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    // The parent goes in before its children, and the root adds the empty pointer, so the list is
    // never empty, even for a document that is a single number.
    out.push_back(at);
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            Collect(item, at / key, out);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            Collect(value[i], at / i, out);
        }
    }
}

// Repeats `open` and `close` `depth` times around `middle`: "[", "1", "]" with depth 2 gives
// "[[1]]".
std::string Nest(const std::string& open, const std::string& middle, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    text += middle;
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

// The numbers stay text because a parsed value could not keep them as written: 1e400 is beyond a
// double, and the 30-digit integer would be rounded. Others fit one type but not a smaller one,
// such as 1e39, which a double holds and a float does not.
std::string RawNumber(std::mt19937_64& random) {
    static const std::vector<std::string> kNumbers = {"1e400",
                                                      "-1e400",
                                                      "1e39",
                                                      "-1e39",
                                                      "3.5e38",
                                                      "1e-400",
                                                      "4294967297",
                                                      "-2147483649",
                                                      "9223372036854775808",
                                                      "18446744073709551616",
                                                      "123456789012345678901234567890",
                                                      "-0",
                                                      "0.0000001",
                                                      "1e308"};
    return Pick(random, kNumbers);
}

// Each level of the third shape adds 27 bytes in front and 2 behind, so depth 100000 gives 29 *
// 100000 + 2 = 2900002 bytes. All three shapes are well-formed JSON, so only the depth is unusual.
std::string RawDeep(std::mt19937_64& random) {
    const int depth = Pick(random, std::vector<int>{65, 200, 5000, 100000});
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
        case 0:
            return Nest("[", "1", "]", depth);
        case 1:
            return Nest("{\"a\": ", "1", "}", depth);
        default:
            return Nest("{\"name\": \"x\", \"children\": [", "{}", "]}", depth);
    }
}

Json TypeSwap(std::mt19937_64& random, const Json& old) {
    std::vector<Json> choices = {Json("text"),   Json(true), Json(nullptr), Json::array(),
                                 Json::object(), Json(42),   Json(-1.5),    Json::array({1, 2, 3})};
    // Drops the candidates that share the old value's type. At most two go, the two arrays, so
    // Pick has at least six left.
    choices.erase(std::remove_if(choices.begin(), choices.end(),
                                 [&old](const Json& j) { return j.type() == old.type(); }),
                  choices.end());
    return Pick(random, choices);
}

// A value that is not a number counts as 1.0, which happens when the document has no numbers and
// the caller picked another place. For 50 the derived choices are -50, 50000 and 0.05.
Json NumberEdit(std::mt19937_64& random, const Json& old) {
    const double v = old.is_number() ? old.get<double>() : 1.0;
    const std::vector<Json> choices = {Json(0),        Json(-1),    Json(-v),   Json(v * 1000),
                                       Json(v / 1000), Json(1e6),   Json(-1e6), Json(2147483648LL),
                                       Json(0.5),      Json(65536), Json(1e30)};
    return Pick(random, choices);
}

}  // namespace

ContentMutator::ContentMutator(fs::path folder) : folder_(std::move(folder)) {
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        if (entry.is_regular_file()) {
            // Paths are kept relative so they can be joined to `folder_` again, compared with
            // prefixes such as "prototypes/" and printed briefly.
            files_.push_back(entry.path().lexically_relative(folder_));
            if (entry.path().extension() == ".json") {
                jsonFiles_.push_back(files_.back());
            }
        }
    }
    // Directory iteration has no specified order. Sorting makes an index drawn from the generator
    // mean the same file on each run over the same content.
    std::sort(files_.begin(), files_.end());
    std::sort(jsonFiles_.begin(), jsonFiles_.end());
}

std::string ContentMutator::Mutate(std::mt19937_64& random) {
    // The draw is a percentage: 0-59 edits JSON (60%), 60-74 edits text (15%), 75-87 replaces
    // files (13%) and 88-99 makes a prototype loop (12%).
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    if (kind < 60) {
        return MutateJson(random, Pick(random, jsonFiles_));
    }
    if (kind < 75) {
        return MutateText(random, Pick(random, jsonFiles_));
    }
    if (kind < 88) {
        return MutateFiles(random);
    }
    return MakeSelfBuilding(random);
}

std::string ContentMutator::MutateJson(std::mt19937_64& random, const fs::path& file) {
    const fs::path path = folder_ / file;
    // The `false` turns off exceptions, so bad JSON comes back as a discarded value instead of
    // ending the run.
    Json document = Json::parse(ReadText(path), nullptr, false);
    if (document.is_discarded()) {
        return MutateText(random, file);
    }
    std::vector<Json::json_pointer> pointers;
    Collect(document, Json::json_pointer(), pointers);
    std::vector<Json::json_pointer> numbers;
    for (const auto& p : pointers) {
        if (document.at(p).is_number()) {
            numbers.push_back(p);
        }
    }
    const int op = std::uniform_int_distribution<int>(0, 6)(random);
    // Operations 0 and 1 prefer a place that already holds a number. The rest, and documents
    // without numbers, use any value, the root included.
    const Json::json_pointer at =
        (op <= 1 && !numbers.empty()) ? Pick(random, numbers) : Pick(random, pointers);
    std::string what;
    std::string raw;
    Json& target = document.at(at);
    switch (op) {
        case 0:
            target = NumberEdit(random, target);
            what = "number " + target.dump();
            break;
        case 1:
            raw = RawNumber(random);
            what = "huge number " + raw;
            break;
        case 2:
            target = TypeSwap(random, target);
            what = "type swap to " + target.dump();
            break;
        case 3:
            // The root has no parent to be erased from, so it becomes an empty object instead.
            if (at.empty()) {
                target = Json::object();
                what = "emptied";
            } else {
                Json& parent = document.at(at.parent_pointer());
                if (parent.is_array()) {
                    // The last pointer token is text even for arrays: /items/3 gives "3", which
                    // becomes index 3. The erase leaves `target` dangling, so nothing below may
                    // touch it; `raw` is empty in this case, which skips the marker assignment.
                    parent.erase(std::stoul(at.back()));
                } else {
                    parent.erase(at.back());
                }
                what = "deleted";
            }
            break;
        case 4:
            raw = RawDeep(random);
            what = "deep nesting (" + std::to_string(raw.size()) + " bytes)";
            break;
        case 5:
            // The length is a power of two from 2^10 (1024 bytes) to 2^24 (16777216 bytes).
            target = std::string(std::size_t{1} << std::uniform_int_distribution<int>(10, 24)(random), 'x');
            what = "huge string of " + std::to_string(target.get<std::string>().size()) + " bytes";
            break;
        default:
            if (target.is_object()) {
                target[std::string(1000, 'k')] = 1;
                what = "unknown long key";
            } else {
                target = Json::object({{"type", "Nothing"}});
                what = "typed object";
            }
            break;
    }
    if (!raw.empty()) {
        target = kRawMarker;
    }
    std::string text = document.dump(1);
    if (!raw.empty()) {
        // Dumping the marker by itself yields the same escaped, quoted form it has inside the
        // document. Replacing the quotes along with it makes `raw` a bare number or structure, not
        // a string.
        const std::string marker = Json(kRawMarker).dump();
        text.replace(text.find(marker), marker.size(), raw);
    }
    WriteText(path, text);
    return what + ": " + file.generic_string() + " " + at.to_string();
}

std::string ContentMutator::MutateText(std::mt19937_64& random, const fs::path& file) {
    const fs::path path = folder_ / file;
    std::string text = ReadText(path);
    // The offset stays below the size, so truncating there drops at least one byte: a 10-byte file
    // gives 0 to 9. An empty file is handled apart because size() - 1 would wrap around.
    const std::size_t at =
        text.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            text.resize(at);
            WriteText(path, text);
            return "truncated at " + std::to_string(at) + ": " + file.generic_string();
        case 1:
            text[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
            WriteText(path, text);
            return "byte changed at " + std::to_string(at) + ": " + file.generic_string();
        case 2:
            WriteText(path, "");
            return "emptied: " + file.generic_string();
        default:
            // The insertion ignores JSON structure, so the digits may land inside a key, a string
            // or another number.
            text.insert(at, RawNumber(random));
            WriteText(path, text);
            return "number text inserted at " + std::to_string(at) + ": " + file.generic_string();
    }
}

std::string ContentMutator::MutateFiles(std::mt19937_64& random) {
    // Picks from all files, not just the JSON ones. Each case removes the file first, because a
    // link or folder cannot be created where a name is already taken.
    const fs::path file = Pick(random, files_);
    const fs::path path = folder_ / file;
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            fs::remove(path);
            return "removed: " + file.generic_string();
        case 1:
            fs::remove(path);
            fs::create_symlink(folder_ / "nowhere" / file.filename(), path);
            return "broken link: " + file.generic_string();
        case 2:
            fs::remove(path);
            fs::create_directory(path);
            return "folder in place of: " + file.generic_string();
        default:
            fs::remove(path);
            // Reading /dev/zero never reaches an end, so a loader that reads until end of file
            // would not finish.
            fs::create_symlink("/dev/zero", path);
            return "link to a device: " + file.generic_string();
    }
}

std::string ContentMutator::MakeSelfBuilding(std::mt19937_64& random) {
    // A string naming a prototype, in a file that is itself a prototype or that a prototype
    // reaches, is pointed at that prototype, so cloning it builds it again.
    std::vector<std::pair<fs::path, Json::json_pointer>> names;
    std::vector<fs::path> prototypes;
    for (const fs::path& file : jsonFiles_) {
        // Each document lasts for one pass of the loop, so `names` stores the file and pointer,
        // and the chosen file is parsed again later.
        const Json document = Json::parse(ReadText(folder_ / file), nullptr, false);
        if (document.is_discarded()) {
            continue;
        }
        if (document.value("type", "") == "Prototype") {
            prototypes.push_back(file);
        }
        std::vector<Json::json_pointer> pointers;
        Collect(document, Json::json_pointer(), pointers);
        for (const auto& p : pointers) {
            const Json& v = document.at(p);
            // rfind with position 0 can match only at the start, which makes it a prefix test.
            if (v.is_string() && v.get<std::string>().rfind("prototypes/", 0) == 0) {
                names.emplace_back(file, p);
            }
        }
    }
    // Both lists are needed: a reference to redirect and a prototype to aim it at.
    if (names.empty() || prototypes.empty()) {
        return MutateFiles(random);
    }
    const auto& [file, at] = Pick(random, names);
    // About half the time, a file under prototypes/ is pointed straight at itself. Otherwise any
    // prototype is drawn, which may give a longer loop or none. The coin is drawn before the
    // prefix test, so it uses up generator state either way.
    const fs::path prototype = std::uniform_int_distribution<int>(0, 1)(random) == 0 &&
                                       fs::path(file).string().rfind("prototypes/", 0) == 0
                                   ? file
                                   : Pick(random, prototypes);
    std::string name = prototype.generic_string();
    // References carry no extension, so prototypes/a.json becomes "prototypes/a". Cutting a fixed
    // length works because `jsonFiles_` holds only names ending in .json.
    name.resize(name.size() - std::string(".json").size());
    Json document = Json::parse(ReadText(folder_ / file));
    document.at(at) = name;
    WriteText(folder_ / file, document.dump(1));
    return "prototype reference to " + name + ": " + file.generic_string() + " " + at.to_string();
}

}  // namespace contentfuzz
