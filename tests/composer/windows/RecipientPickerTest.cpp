// The recipient picker and its caller protocol: composing the result, and keeping the unit list.
#include "tests/composer/support/FormFixture.h"

#include "composer/core/ListFile.h"
#include "composer/windows/RecipientPicker.h"
#include "composer/windows/TForm21.h"
#include "platform/ui/Edit.h"

using namespace composer;
using Entries = std::vector<std::string>;

namespace {

class RecipientPickerTest : public FormTest {
protected:
    // Every test starts with three units, each followed by \r\n, in the .fs list beside the
    // settings file.
    RecipientPickerTest() { writeList(".fs", "市政府办公室\r\n市财政局\r\n市教育局\r\n"); }

    ui::Form& document = ui::createForm<TDocument>(nullptr);
    // Edit9 on the document is the field whose text the picker starts from and into which the
    // composed result is written.
    ui::Edit& field = document.add<ui::Edit>("Edit9");

    // Runs the picker for the field; the step is what the user does in it.
    bool pick(UnitRole role, const std::function<void(TForm21&)>& step) {
        // The step runs in the shown picker; PickUnits returns true when the result was taken and
        // false when the picker was cancelled.
        then([&](ui::Form& form) { step(dynamic_cast<TForm21&>(form)); });
        return PickUnits(document, field, role);
    }
    // Reads the stored list as entries, to check what the picker wrote.
    Entries storedUnits() const { return readListFile(iniPath() + ".fs"); }
};

void choose(TForm21& p, int index) {
    // Selecting a unit and pressing Button1 appends it to the result in Memo1.
    p.ListBox1.userSelect(index);
    p.Button1.userClick();
}

} // namespace

TEST_F(RecipientPickerTest, EachRoleTitlesThePicker) {
    const std::tuple<UnitRole, const char*, const char*, const char*> roles[] = {
        {UnitRole::MainRecipients, "选择主送单位", "主送单位如下：", "添加为主送单位"},
        {UnitRole::CopyTo, "选择抄送单位", "抄送单位如下：", "添加为抄送单位"},
        {UnitRole::Distribution, "选择分送单位", "分送单位如下：", "添加为分送单位"},
        {UnitRole::SendTo, "选择发送单位", "发送单位如下：", "添加为发送单位"}};
    // Each role gives the picker its own caption, label and Button1 hint; the picker is closed
    // without taking a result.
    for (const auto& [role, caption, label, hint] : roles)
        pick(role, [&](TForm21& p) {
            EXPECT_EQ(p.caption(), caption);
            EXPECT_EQ(p.Label1.caption(), label);
            EXPECT_EQ(p.Button1.hint(), hint);
            EXPECT_EQ(p.owner(), &document);
            p.close();
        });
}

TEST_F(RecipientPickerTest, PickedUnitsAreJoinedByAFullWidthComma) {
    EXPECT_TRUE(pick(UnitRole::MainRecipients, [&](TForm21& p) {
        EXPECT_EQ(p.ListBox1.items(), (Entries{"市政府办公室", "市财政局", "市教育局"}));
        // Button1 starts disabled and is enabled by a selection.
        EXPECT_FALSE(p.Button1.enabled());
        choose(p, 0);
        EXPECT_TRUE(p.Button1.enabled());
        choose(p, 2);
        p.ListBox1.userSelect(1);
        // Double-clicking the second unit puts it into Memo2 and also adds it to the result.
        p.ListBox1.userDoubleClick();
        EXPECT_EQ(p.Memo2.text(), "市财政局");
        user([&] { p.Button5.userClick(); });
    }));
    // The units are joined in the order they were taken, 0, 2 then 1, with a full-width comma
    // between them; Button5 takes the result.
    EXPECT_EQ(field.text(), "市政府办公室，市教育局，市财政局");
}

TEST_F(RecipientPickerTest, AHandTypedResultIsKeptAndExtended) {
    field.setText("各区县人民政府");
    EXPECT_TRUE(pick(UnitRole::CopyTo, [&](TForm21& p) {
        // Memo1 starts with the field's current text.
        EXPECT_EQ(p.Memo1.text(), "各区县人民政府");
        p.Memo1.userType("、市直各部门");
        choose(p, 1);
        user([&] { p.pressDefaultButton(); });
    }));
    // The typed part keeps its own separator; only the unit taken from the list is joined with the
    // full-width comma.
    EXPECT_EQ(field.text(), "各区县人民政府、市直各部门，市财政局");
}

TEST_F(RecipientPickerTest, CancelKeepsTheFieldButNotTheListChanges) {
    field.setText("原有");
    EXPECT_FALSE(pick(UnitRole::SendTo, [&](TForm21& p) {
        choose(p, 0);
        p.ListBox1.userSelect(2);
        // Button3 deletes the selected unit from the stored list at once; Button4 then cancels the
        // picker.
        user([&] { p.Button3.userClick(); });
        user([&] { p.Button4.userClick(); });
    }));
    EXPECT_EQ(field.text(), "原有");
    // The field keeps its text, but the deletion of 市教育局 has already been written.
    EXPECT_EQ(storedUnits(), (Entries{"市政府办公室", "市财政局"}));
}

TEST_F(RecipientPickerTest, AddingWritesTheWholeListWithABreakAfterEachUnit) {
    pick(UnitRole::SendTo, [&](TForm21& p) {
        // The answer is queued for the input box that Button2 opens.
        headless->queueInputAnswer("市卫健委");
        user([&] { p.Button2.userClick(); });
        ASSERT_TRUE(headless->lastMessage() == std::nullopt);
        EXPECT_EQ(p.ListBox1.items().back(), "市卫健委");
        p.close();
    });
    // The whole list is rewritten with \r\n after every unit, the new last one included.
    EXPECT_EQ(readList(".fs"), "市政府办公室\r\n市财政局\r\n市教育局\r\n市卫健委\r\n");
}

TEST_F(RecipientPickerTest, ACancelledAddWritesNothing) {
    std::filesystem::remove(iniPath() + ".fs");
    pick(UnitRole::SendTo, [&](TForm21& p) {
        // A cancelled input box adds nothing and so writes nothing.
        headless->queueInputAnswer(std::nullopt);
        user([&] { p.Button2.userClick(); });
        user([&] { p.Button3.userClick(); }); // nothing selected: nothing deleted
        p.close();
    });
    EXPECT_FALSE(exists(iniPath() + ".fs")) << "a missing list is not created empty";
}

TEST_F(RecipientPickerTest, AMissingListIsReportedAndTheFirstAddCreatesIt) {
    std::filesystem::remove(iniPath() + ".fs");
    pick(UnitRole::SendTo, [&](TForm21& p) {
        // The missing list is reported while the picker opens, and the list box starts empty.
        EXPECT_EQ(messages, std::vector<std::string>{"Test program: 无法打开文件“" + iniPath() +
                                                     ".fs”：系统找不到指定的文件。"});
        EXPECT_EQ(p.ListBox1.itemCount(), 0);
        headless->queueInputAnswer("市审计局");
        user([&] { p.Button2.userClick(); });
        p.close();
    });
    // The first add writes a file holding only the new unit.
    EXPECT_EQ(storedUnits(), Entries{"市审计局"});
}

TEST_F(RecipientPickerTest, EditingReplacesTheSelectedUnitOrPutsADeletedOneBackAtTheEnd) {
    pick(UnitRole::SendTo, [&](TForm21& p) {
        p.ListBox1.userSelect(1);
        p.Memo2.userSetText("市财政局（国资委）");
        // Button6 replaces the selected unit with Memo2's text, keeps the selection at index 1 and
        // writes the list.
        user([&] { p.Button6.userClick(); });
        EXPECT_EQ(p.ListBox1.itemIndex(), 1);
        EXPECT_EQ(storedUnits(), (Entries{"市政府办公室", "市财政局（国资委）", "市教育局"}));

        p.ListBox1.userSelect(0);
        // Deleting index 0 leaves nothing selected.
        user([&] { p.Button3.userClick(); });
        EXPECT_EQ(storedUnits(), (Entries{"市财政局（国资委）", "市教育局"}));
        user([&] { p.Button1.userClick(); });
        EXPECT_EQ(p.Memo1.text(), "") << "\"<<\" with nothing selected does nothing";
        // With nothing selected, Button6 appends Memo2's text, still the deleted unit, to the end
        // of the list.
        user([&] { p.Button6.userClick(); });
        EXPECT_EQ(storedUnits(), (Entries{"市财政局（国资委）", "市教育局", "市政府办公室"}));
        p.close();
    });
}

TEST_F(RecipientPickerTest, AnEditWithALineBreakBecomesTwoUnitsWhenLoadedAgain) {
    pick(UnitRole::SendTo, [&](TForm21& p) {
        p.ListBox1.userSelect(2);
        p.Memo2.userSetText("市教育局\n市体育局");
        // Memo2's text holds a line break; it is saved as one unit but splits into two entries
        // when the list is read again.
        user([&] { p.Button6.userClick(); });
        p.close();
    });
    pick(UnitRole::SendTo, [&](TForm21& p) {
        EXPECT_EQ(p.ListBox1.items(), (Entries{"市政府办公室", "市财政局", "市教育局", "市体育局"}));
        p.close();
    });
}

TEST_F(RecipientPickerTest, AListThatCannotBeWrittenIsReportedAndTheWindowKeepsTheChange) {
    pick(UnitRole::SendTo, [&](TForm21& p) {
        // The list is removed and a folder put in its place after the picker has loaded it.
        std::filesystem::remove(iniPath() + ".fs");
        blockWithFolder(iniPath() + ".fs");
        headless->queueInputAnswer("市审计局");
        user([&] { p.Button2.userClick(); });
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("Test program: 无法创建文件", 0), 0u) << messages[0];
        // The write fails with one message, yet the list box keeps the added unit.
        EXPECT_EQ(p.ListBox1.items().back(), "市审计局");
        p.close();
    });
}
