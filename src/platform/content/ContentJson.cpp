/*
 * Parses JSON text and turns every parser exception into a content error. A callback follows the
 * parser through objects and arrays, keeping one frame for each open container, and stops the
 * parse by throwing when the nesting gets too deep. The frames then give the pointer of the value
 * that went too far.
 */
#include "platform/content/ContentJson.h"

#include <vector>

namespace platform {

namespace {

using Event = nlohmann::json::parse_event_t;

// nlohmann's messages begin with "[json.exception.parse_error.101] "; the rest is for people.
// They quote what was last read, which may be most of the file.
std::string LibraryMessage(const std::string& what) {
    const auto close = what.find("] ");
    // Skips the two characters of "] " as well; a message without that prefix is kept from its
    // start.
    return Excerpt(close == std::string::npos ? what : what.substr(close + 2), 3 * kExcerptLength);
}

struct TooDeep {
    std::string pointer;
};

// Follows the parser's events to know the JSON pointer of the value being read.
class PointerTracker {
public:
    bool operator()(int depth, Event event, const nlohmann::json& parsed) {
        switch (event) {
            case Event::key:
                // Stays in the frame while the key's value is read, so a nested value can find the
                // path to itself.
                frames_.back().key = parsed.get<std::string>();
                break;
            case Event::object_start:
            case Event::array_start:
                // Comes before the depth check and the new frame, because the container is itself
                // an element of the array around it.
                CountElement();
                // `depth` is the number of containers already open, 0 for the outermost, so
                // exactly kMaxContentDepth levels are accepted.
                if (depth >= kMaxContentDepth) {
                    throw TooDeep{Pointer()};
                }
                frames_.push_back({event == Event::array_start, 0, {}});
                break;
            case Event::object_end:
            case Event::array_end:
                frames_.pop_back();
                break;
            case Event::value:
                CountElement();
                break;
        }
        // Returning false would make the parser drop the value.
        return true;
    }

private:
    struct Frame {
        bool array;
        std::size_t next;
        std::string key;
    };

    void CountElement() {
        // Members of an object are told apart by key, and the outermost value has no frame, so
        // neither is counted.
        if (!frames_.empty() && frames_.back().array) {
            ++frames_.back().next;
        }
    }

    std::string Pointer() const {
        std::string pointer;
        for (const Frame& f : frames_) {
            // `next` was already raised for the element being read, so its index is one less. In
            // {"a": [1, [2]]} the inner array makes it 2, which gives "/a/1". Long keys are
            // shortened, so the pointer may not be exact.
            pointer =
                f.array ? JsonPointerAppend(pointer, f.next - 1) : JsonPointerAppend(pointer, Excerpt(f.key));
        }
        return pointer;
    }

    std::vector<Frame> frames_;
};

}  // namespace

std::optional<nlohmann::json> ParseContentJson(const std::string& text, const std::string& file,
                                               ContentErrors& errors) {
    PointerTracker tracker;
    try {
        return nlohmann::json::parse(text, [&tracker](int depth, Event event, nlohmann::json& parsed) {
            return tracker(depth, event, parsed);
        });
    } catch (const TooDeep& e) {
        errors.push_back({file, e.pointer,
                          "nested deeper than " + std::to_string(kMaxContentDepth) +
                              " levels (content files are never that deep)"});
    } catch (const nlohmann::json::parse_error& e) {
        errors.push_back({file, "", "malformed JSON: " + LibraryMessage(e.what())});
    } catch (const nlohmann::json::exception& e) {
        errors.push_back({file, "", "unreadable JSON: " + LibraryMessage(e.what())});
    }
    return std::nullopt;
}

}  // namespace platform
