/*
 * Looks up and checks the mixed list of authored items; lookups by key count inactive items too,
 * while Items() leaves them out.
 */
#include "data/PlugableCollection.h"

#include "data/Lookup.h"
#include "platform/content/AssetRegistration.h"

namespace railguard {

namespace {
const platform::AssetRegistration<PlugableCollection> kRegistration("PlugableCollection");
// Has no null check, so it relies on the list holding no null entry, which Validate reports as an
// error.
const PlugableTemplateData& Deref(const std::unique_ptr<PlugableTemplateData>& t) {
    return *t;
}
}  // namespace

// The pointers are borrowed from items_ and last only as long as its entries.
std::vector<const PlugableTemplateData*> PlugableCollection::Items() const {
    std::vector<const PlugableTemplateData*> active;
    for (const auto& t : items_) {
        if (t && t->IsActive()) {
            active.push_back(t.get());
        }
    }
    return active;
}

const PlugableTemplateData& PlugableCollection::GetItem(PlugableKey key) const {
    return FindExactlyOne<PlugableTemplateData>(
        items_, [key](const PlugableTemplateData& t) { return t.Key() == key; }, &Deref, File(), "/items",
        "item key " + key.ToString());
}

void PlugableCollection::Validate(const platform::AssetDatabase&, platform::ContentErrors& errors) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]) {
            errors.push_back({File(), "/items/" + std::to_string(i), "expected an item, found null"});
            // Stops at the first null because the duplicate check below calls Key() on every
            // entry.
            return;
        }
    }
    ReportDuplicates(
        items_, [](const std::unique_ptr<PlugableTemplateData>& t) { return t->Key(); }, "key", File(),
        "/items", errors);
}

}  // namespace railguard
