/*
 * Finds out whether a prototype leads back to itself, by a breadth-first search over asset
 * references, and words the loop as an error. The error points at the first reference of the loop,
 * which is the one in the prototype's own content.
 */
#include "platform/content/PrototypeCycles.h"

#include <deque>
#include <string>

#include "platform/content/Prototype.h"

namespace platform {

namespace {

// An asset without an entry counts as having no references.
const std::vector<AssetReference>& ReferencesOf(const AssetReferences& references, const Asset* asset) {
    static const std::vector<AssetReference> kNone;
    auto it = references.find(asset);
    return it == references.end() ? kNone : it->second;
}

struct Step {
    const Asset* from;
    const AssetReference* via;
};

// The shortest way from `start` back to itself, as the references taken, or none.
std::vector<const AssetReference*> WayBack(const AssetReferences& references, const Asset* start) {
    // Holds how each asset was first reached. The start never enters it, because a reference to
    // the start ends the search first.
    std::map<const Asset*, Step> reached;
    std::deque<const Asset*> queue{start};
    while (!queue.empty()) {
        const Asset* current = queue.front();
        queue.pop_front();
        for (const AssetReference& r : ReferencesOf(references, current)) {
            if (r.target == start) {
                std::vector<const AssetReference*> way{&r};
                // Walks back to the start, putting each reference in front. For A → B → A the way
                // begins as the reference from B to A, then gains the one from A to B before it.
                for (const Asset* at = current; at != start; at = reached.at(at).from) {
                    way.insert(way.begin(), reached.at(at).via);
                }
                return way;
            }
            // The emplace succeeds once per asset, so nothing is queued twice and loops that miss
            // the start still end.
            if (r.target && reached.emplace(r.target, Step{current, &r}).second) {
                queue.push_back(r.target);
            }
        }
    }
    return {};
}

}  // namespace

std::optional<ContentError> PrototypeCycle(const AssetReferences& references, const Asset& asset) {
    if (!dynamic_cast<const Prototype*>(&asset)) {
        return std::nullopt;
    }
    const std::vector<const AssetReference*> way = WayBack(references, &asset);
    if (way.empty()) {
        return std::nullopt;
    }
    std::string chain = asset.Name();
    for (const AssetReference* r : way) {
        chain += " → " + r->target->Name();
    }
    return ContentError{asset.File(), way.front()->pointer,
                        "the prototype builds itself (" + chain + "), so cloning it would never end"};
}

}  // namespace platform
