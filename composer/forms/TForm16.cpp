/*
 * Builds the receipt-processing slip: a received number, a receipt date, marks, the sender and its
 * reference number, a title and the proposed handling. Output fills bookmarks in one template,
 * dqxsw.dqx, with the same rows for both hosts, so the form needs only one cached plan. The
 * constructor places the controls, then sizes and centres the window, fills the combos and binds
 * the handlers. `FormCreate` runs the shared start-up and then puts today's year into the
 * sender-year edit.
 */
#include "composer/forms/TForm16.h"

#include "composer/core/DateCombos.h"
#include "composer/core/FormLayout.h"
#include "composer/forms/DocumentFormHandlers.h"
#include "composer/forms/MarkCombos.h"
#include "composer/output/OutputProcedure.h"
#include "composer/output/SlipRows.h"
#include "platform/clock/SystemClock.h"

#include <array>

namespace composer {

namespace {

// The array length must equal the number of entries, which is now 32: more entries fail to
// compile. Unlike the telegram form, each child names its group box here.
constexpr std::array<Placement, 32> Layout = {{
    {"GroupBox1", {}, "收文编号", 8, 6, 272, 50},
    {"ComboBox1", "GroupBox1", {}, 8, 20, 92, 24},
    {"Button6", "GroupBox1", "...", 102, 20, 24, 24},
    {"Label1", "GroupBox1", "〔", 128, 24},
    {"Edit1", "GroupBox1", {}, 142, 20, 44, 24},
    {"Label2", "GroupBox1", "〕", 188, 24},
    {"Edit4", "GroupBox1", {}, 202, 20, 40, 24},
    {"Label5", "GroupBox1", "号", 246, 24},
    {"GroupBox2", {}, "收文日期", 288, 6, 267, 50},
    {"ComboBox10", "GroupBox2", {}, 8, 20, 92, 24},
    {"ComboBox11", "GroupBox2", {}, 106, 20, 70, 24},
    {"ComboBox12", "GroupBox2", {}, 182, 20, 76, 24},
    {"GroupBox3", {}, {}, 8, 58, 272, 50},
    {"ComboBox13", "GroupBox3", {}, 8, 20, 80, 24},
    {"ComboBox14", "GroupBox3", {}, 92, 20, 84, 24},
    {"ComboBox15", "GroupBox3", {}, 180, 20, 84, 24},
    {"GroupBox4", {}, "来文单位", 288, 58, 267, 50},
    {"Edit11", "GroupBox4", {}, 8, 20, 251, 24},
    {"GroupBox5", {}, "来文字号", 8, 110, 272, 50},
    {"Edit5", "GroupBox5", {}, 8, 20, 100, 24},
    {"Label3", "GroupBox5", "〔", 112, 24},
    {"Edit2", "GroupBox5", {}, 126, 20, 50, 24},
    {"Label4", "GroupBox5", "〕", 178, 24},
    {"Edit3", "GroupBox5", {}, 192, 20, 50, 24},
    {"Label6", "GroupBox5", "号", 246, 24},
    {"GroupBox6", {}, "来文标题", 288, 110, 267, 50},
    {"Edit7", "GroupBox6", {}, 8, 20, 251, 24},
    {"GroupBox7", {}, "拟办意见", 8, 162, 547, 104},
    {"Memo2", "GroupBox7", {}, 8, 18, 531, 78},
    {"Button1", {}, "帮助文档", 8, 272, 84, 26},
    {"Button3", {}, "检查更新", 98, 272, 84, 26},
    {"Button5", {}, {}, 445, 272, 110, 26},
}};

const char* const DefaultProfileName = "发文机关"; // the title when no profile is set

OutputPlan makePlan() {
    // Each value goes into a named bookmark of the template. The number and the date are composed
    // from their parts, while the other rows copy a single field. The bookmark fwjg receives the
    // fixed text "公文处理笺" as a scaled title.
    SlotMap rows = {slot::bookmarkText("zbh", value::documentNumber),
                    slot::bookmarkText("swrq", value::date),
                    slot::bookmarkText("lwdw", &OutputValues::sender),
                    slot::bookmarkText("lwzh", &OutputValues::senderNumber),
                    slot::bookmarkText("wjbt", &OutputValues::title),
                    slot::bookmarkText("ybyj", &OutputValues::body),
                    slot::bookmarkText("jm", value::secrecy),
                    slot::bookmarkText("hj", &OutputValues::urgency),
                    slot::scaledTitle("fwjg", "公文处理笺")};
    OutputPlan plan;
    plan.wordTemplate = plan.wpsTemplate = "dqxsw.dqx";
    // Both hosts get a copy of the same rows.
    plan.wordRows = plan.wpsRows = rows;
    plan.steps.profileFallback = DefaultProfileName;
    // The body is neither trimmed nor scanned for placeholders, so the handling text goes out as
    // typed.
    plan.steps.trimBody = false;
    plan.steps.fillPlaceholders = false;
    // The slip keeps the template's page: only the spelling check and the grid lines are switched off.
    PageLayoutSteps& layout = plan.steps.layout;
    // The spelling check is turned off in WPS, while the grammar check stays on. Margins, body
    // style and characters per line are left as the template has them.
    layout.spellingCheckOffInWps = true;
    layout.grammarCheckOff = false;
    layout.margins = false;
    layout.bodyStyle = false;
    layout.charsLine = false;
    return plan;
}

} // namespace

// Each child control uses its group box's reference, so the header must declare each group box
// before its children.
TForm16::TForm16(ui::Form* owner)
    : ui::Form("TForm16", owner), GroupBox1(add<ui::GroupBox>("GroupBox1")),
      ComboBox1(add<ui::ComboBox>("ComboBox1", GroupBox1)), Button6(add<ui::Button>("Button6", GroupBox1)),
      Edit1(add<ui::Edit>("Edit1", GroupBox1)), Edit4(add<ui::Edit>("Edit4", GroupBox1)),
      GroupBox2(add<ui::GroupBox>("GroupBox2")), ComboBox10(add<ui::ComboBox>("ComboBox10", GroupBox2)),
      ComboBox11(add<ui::ComboBox>("ComboBox11", GroupBox2)),
      ComboBox12(add<ui::ComboBox>("ComboBox12", GroupBox2)), GroupBox3(add<ui::GroupBox>("GroupBox3")),
      ComboBox13(add<ui::ComboBox>("ComboBox13", GroupBox3)),
      ComboBox14(add<ui::ComboBox>("ComboBox14", GroupBox3)),
      ComboBox15(add<ui::ComboBox>("ComboBox15", GroupBox3)), GroupBox4(add<ui::GroupBox>("GroupBox4")),
      Edit11(add<ui::Edit>("Edit11", GroupBox4)), GroupBox5(add<ui::GroupBox>("GroupBox5")),
      Edit5(add<ui::Edit>("Edit5", GroupBox5)), Edit2(add<ui::Edit>("Edit2", GroupBox5)),
      Edit3(add<ui::Edit>("Edit3", GroupBox5)), GroupBox6(add<ui::GroupBox>("GroupBox6")),
      Edit7(add<ui::Edit>("Edit7", GroupBox6)), GroupBox7(add<ui::GroupBox>("GroupBox7")),
      Memo2(add<ui::RichEdit>("Memo2", GroupBox7)), Button1(add<ui::Button>("Button1")),
      Button3(add<ui::Button>("Button3")), Button5(add<ui::Button>("Button5")) {
    setCaption("Brevaro      收文处理");
    placeControls(*this, Layout);
    // The outer bounds are set after placement, as 571 by 337, and the window is centred only
    // after that.
    setBounds(0, 0, 571, 337);
    fixedCentredWindow(*this);
    fillFormData();
    bindEvents();
}

// This slip has no signers, recipients, copy-to or import roles; those keep their defaults.
DocumentFields TForm16::fields() {
    DocumentFields f;
    f.abbreviation = &ComboBox1;
    f.numberYear = &Edit1;
    f.serial = &Edit4;
    f.dateYear = &ComboBox10;
    f.dateMonth = &ComboBox11;
    f.dateDay = &ComboBox12;
    f.level = &ComboBox13;
    f.period = &ComboBox14;
    f.urgency = &ComboBox15;
    f.sender = &Edit11;
    f.senderPrefix = &Edit5;
    f.senderYear = &Edit2;
    f.senderSerial = &Edit3;
    f.title = &Edit7;
    f.body = &Memo2;
    f.output = &Button5;
    return f;
}

const OutputPlan& TForm16::outputPlan() {
    // The single plan is built on the first call and shared afterwards.
    static const OutputPlan plan = makePlan();
    return plan;
}

void TForm16::fillFormData() {
    ComboBox1.setItems({"设置机关代字..."});
    Button6.setHint("设置常用机关代字");
    Button6.setShowHint(true);
    // All three date lists use Arabic numerals.
    ComboBox10.setItems(yearComboItems(sysclock::today().year, Numerals::Arabic));
    ComboBox11.setItems(monthComboItems(Numerals::Arabic));
    ComboBox12.setItems(dayComboItems(Numerals::Arabic));
    // The secrecy, period and urgency combos are filled by the shared mark helper, given their
    // group box.
    setUpMarkCombos(GroupBox3, ComboBox13, ComboBox14, ComboBox15);
    Memo2.setScrollBars(ui::ScrollBars::Vertical);
    Button5.setCaption(OutputCaptionWord);
    Button5.setDefault(true);
}

void TForm16::bindEvents() {
    OnCreate = [this] { FormCreate(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button6.OnClick = [this] { Button6Click(); };
    ComboBox1.OnChange = [this] { ComboBox1Change(); };
    Button5.OnClick = [this] { Button5Click(); };
}

void TForm16::FormCreate() {
    startDocumentForm(fields());
    // This overwrites whatever the shared start-up left in Edit2 with the decimal digits of
    // today's year.
    Edit2.setText(std::to_string(sysclock::today().year));
}

void TForm16::Button1Click() {
    OpenHelpFile();
}

void TForm16::Button3Click() {
    OpenUpdatePage();
}

void TForm16::Button6Click() {
    EditAbbreviationList(*this, ComboBox1);
}

void TForm16::ComboBox1Change() {
    ShowNextSerial(ComboBox1, Edit4);
}

void TForm16::Button5Click() {
    // The roles are rebuilt at each click, so the output reads the fields' current contents.
    OutputDocument(*this, fields(), outputPlan());
}

} // namespace composer
