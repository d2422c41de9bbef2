/*
 * Looks up carriage templates by id, filters out the inactive ones and checks the authored list
 * for repeated ids and null slots. The pointers and references handed out lead into the
 * collection's own list, so they hold only while the collection lives and that list is unchanged.
 */
#include "data/CarriageCollection.h"

#include "data/Lookup.h"
#include "platform/content/AssetRegistration.h"

namespace railguard {

namespace {
const platform::AssetRegistration<CarriageCollection> kRegistration("CarriageCollection");
// FindExactlyOne wants a getter from list entry to searched type. Here the two are the same, so
// the entry is returned by reference, never as a copy.
const CarriageTemplateData& Self(const CarriageTemplateData& t) {
    return t;
}
}  // namespace

std::vector<const CarriageTemplateData*> CarriageCollection::Carriages() const {
    std::vector<const CarriageTemplateData*> active;
    for (const CarriageTemplateData& t : carriages_) {
        if (t.IsActive()) {
            active.push_back(&t);
        }
    }
    return active;
}

const CarriageTemplateData& CarriageCollection::GetCarriage(std::int32_t id) const {
    return FindExactlyOne<CarriageTemplateData>(
        carriages_, [id](const CarriageTemplateData& t) { return t.ID() == id; }, &Self, File(), "/carriages",
        "carriage id " + std::to_string(id));
}

void CarriageCollection::Validate(const platform::AssetDatabase&, platform::ContentErrors& errors) const {
    ReportDuplicates(
        carriages_, [](const CarriageTemplateData& t) { return t.ID(); }, "id", File(), "/carriages", errors);
    for (std::size_t i = 0; i < carriages_.size(); ++i) {
        for (std::size_t s = 0; s < carriages_[i].Slots().size(); ++s) {
            // The third slot of the first carriage, if null, is reported at /carriages/0/slots/2.
            if (!carriages_[i].Slots()[s]) {
                errors.push_back({File(), "/carriages/" + std::to_string(i) + "/slots/" + std::to_string(s),
                                  "expected a slot, found null"});
            }
        }
    }
}

}  // namespace railguard
