/*
 * Finds a locomotive by its id and reports ids that are used more than once, naming the same list
 * in both kinds of error.
 */
#include "data/LocomotiveCollection.h"

#include "data/Lookup.h"
#include "platform/content/AssetRegistration.h"

namespace railguard {

namespace {
const platform::AssetRegistration<LocomotiveCollection> kRegistration("LocomotiveCollection");
const LocomotiveTemplate& Self(const LocomotiveTemplate& t) {
    return t;
}
}  // namespace

const LocomotiveTemplate& LocomotiveCollection::GetLocomotive(std::int32_t id) const {
    return FindExactlyOne<LocomotiveTemplate>(
        locomotives_, [id](const LocomotiveTemplate& t) { return t.ID() == id; }, &Self, File(),
        "/locomotives", "locomotive id " + std::to_string(id));
}

void LocomotiveCollection::Validate(const platform::AssetDatabase&, platform::ContentErrors& errors) const {
    // With ids 1, 2, 1 the entry at index 2 is reported as a repeat of entry 0, and
    // GetLocomotive(1) would throw on that list.
    ReportDuplicates(
        locomotives_, [](const LocomotiveTemplate& t) { return t.ID(); }, "id", File(), "/locomotives",
        errors);
}

}  // namespace railguard
