#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/content/ContentChecker.h"
#include "support/TempContent.h"

namespace {

// The content check loads every font the table names, so a font the window run could not
// draw with is found without opening a window.
TEST(FontTableCheck, NamesTheFontEntryAndTheFontFileThatCannotBeUsed) {
    testsupport::TempContent content;
    content.WriteEmptyStartScene();
    content.Write("ui/broken.ttf", "not a font at all");
    const std::string broken = (content.Root() / "ui" / "broken.ttf").string();
    content.Write(
        "ui/fonts.json",
        R"({"type": "FontTable", "fonts": {"default": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                 "bold": ")" +
            broken + R"(", "a/b": "/dev/zero"}})");
    std::ostringstream summary;
    std::ostringstream problems;
    EXPECT_EQ(platform::ContentChecker::Run(content.Root(), summary, problems), 1);
    EXPECT_EQ(
        problems.str(),
        "ui/fonts.json: /fonts/a~1b: Font /dev/zero cannot be read: it is a device, not a regular file\n"
        "ui/fonts.json: /fonts/bold: Font " +
            broken + " is not a usable font: invalid stream operation\n2 problems in " +
            content.Root().string() + "\n");
}

}  // namespace
