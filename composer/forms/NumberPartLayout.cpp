/*
 * Assembles what the forms numbered by a left part, a serial and a right part have in common: the
 * output plan they give the output procedure, and a base window that adds the shared components,
 * places the top of the left column, fills fixed items and binds handlers. numberPartPlan wraps a
 * form's own paragraph rows with masthead and shape-name rows, once for each word processor, with
 * that host's subject-label offsets and masthead anchoring. The constructor binds every component,
 * then places, fills and binds in that order. The derived constructor runs after it and places the
 * remaining components. The plan is held by reference and is read on each output click.
 */
#include "composer/forms/NumberPartLayout.h"

#include "composer/core/DateCombos.h"
#include "composer/core/FormLayout.h"
#include "composer/core/KeyFilters.h"
#include "composer/forms/DocumentFormHandlers.h"
#include "composer/forms/MarkCombos.h"
#include "platform/clock/SystemClock.h"

#include <array>

namespace composer {

namespace {

// What the number-part combos hold until the lists are loaded.
const char* const NumberPartFormData = "设置机关代字...";

// The top of the left column, the same on every form of this numbering; the forms place the rest.
constexpr std::array<Placement, 20> SharedLayout = {{
    {"GroupBox14", {}, {}, 6, 2, 300, 48},
    {"ComboBox13", {}, {}, 8, 20, 92, 24},
    {"ComboBox14", {}, {}, 104, 20, 92, 24},
    {"ComboBox15", {}, {}, 200, 20, 92, 24},
    {"GroupBox4", {}, {}, 6, 50, 300, 46},
    {"ComboBox1", {}, {}, 8, 16, 96, 24},
    {"Button6", {}, {}, 106, 16, 22, 24},
    {"Edit1", {}, {}, 132, 16, 44, 24},
    {"ComboBox2", {}, {}, 180, 16, 86, 24},
    {"Button2", {}, {}, 270, 16, 22, 24},
    {"GroupBox18", {}, "印发份数", 6, 98, 56, 46},
    {"Edit10", {}, {}, 8, 16, 40, 24},
    {"GroupBox13", {}, "成文日期（签发日期）", 66, 98, 240, 46},
    {"ComboBox10", {}, {}, 8, 16, 84, 24},
    {"ComboBox11", {}, {}, 96, 16, 64, 24},
    {"ComboBox12", {}, {}, 164, 16, 68, 24},
    {"GroupBox1", {}, "标题", 6, 146, 300, 46},
    {"Edit2", {}, {}, 8, 16, 284, 24},
    {"GroupBox16", {}, "主题词", 6, 194, 300, 46},
    {"Edit8", {}, {}, 8, 16, 284, 24},
}};

// The template's office and date row stands above the subject line, and WPS counts one more character at
// the end of a table: the label stands one character later there.
constexpr LabelOffsets WordSubjectLabel = {{20, 24}, {22, 26}};
// Each of the four numbers is Word's plus one: 20 becomes 21, and 26 becomes 27.
constexpr LabelOffsets WpsSubjectLabel = {{21, 25}, {23, 27}};

// The masthead of these kinds has a fixed size and width.
constexpr slot::FixedMastheadSize MastheadSize = {36, 75};

// The form's rows, built for this host's label offsets, stay at the front. The masthead in slot 6,
// with the form's suffix at the fixed size, and then the shape names are appended after them.
// Apart from the offsets, only the anchoring differs between the hosts.
SlotMap hostRows(const NumberPartOutput& output, LabelOffsets label, slot::MastheadAnchoring anchoring) {
    SlotMap rows = output.paragraphRows(label);
    rows.push_back(slot::masthead({6}, output.mastheadSuffix, anchoring, MastheadSize));
    // There are two groups of shape names, each name tied to a slot number. The DANG names, on
    // slots 7 and 8, go in the second group.
    rows.push_back(
        slot::shapeNames({{"WJBT", {6}}, {"BTBX", {4}}, {"GWXH", {3}}}, {{"DANG1", {7}}, {"DANG2", {8}}}));
    return rows;
}

} // namespace

// Both hosts get the same template name. They differ in the label offsets (Word 20/24 and 22/26,
// WPS one more each) and in masthead anchoring: as in the template for Word, to the page for WPS.
// Every step besides placeholders and Word failures keeps OutputPlan's default value.
OutputPlan numberPartPlan(const NumberPartOutput& output) {
    OutputPlan plan;
    plan.wordTemplate = output.templateName;
    plan.wordRows = hostRows(output, WordSubjectLabel, slot::MastheadAnchoring::AsTemplate);
    plan.wpsTemplate = output.templateName;
    plan.wpsRows = hostRows(output, WpsSubjectLabel, slot::MastheadAnchoring::ToPage);
    plan.steps.placeholders = output.placeholders;
    plan.steps.wordFailures = WordFailures::ShowAndRelease;
    return plan;
}

// C++ initializes the members in the order they are declared in the header, whatever order this
// list uses. That declaration order puts Panel1 and each group box before the children added to
// them, so every parent is bound before add needs it. m_plan comes last and must outlive the form.
NumberPartLayout::NumberPartLayout(std::string className, ui::Form* owner, const OutputPlan& plan)
    : ui::Form(std::move(className), owner), Panel1(add<ui::Panel>("Panel1")),
      GroupBox14(add<ui::GroupBox>("GroupBox14", Panel1)),
      ComboBox13(add<ui::ComboBox>("ComboBox13", GroupBox14)),
      ComboBox14(add<ui::ComboBox>("ComboBox14", GroupBox14)),
      ComboBox15(add<ui::ComboBox>("ComboBox15", GroupBox14)),
      GroupBox4(add<ui::GroupBox>("GroupBox4", Panel1)), ComboBox1(add<ui::ComboBox>("ComboBox1", GroupBox4)),
      Button6(add<ui::Button>("Button6", GroupBox4)), Edit1(add<ui::Edit>("Edit1", GroupBox4)),
      ComboBox2(add<ui::ComboBox>("ComboBox2", GroupBox4)), Button2(add<ui::Button>("Button2", GroupBox4)),
      GroupBox18(add<ui::GroupBox>("GroupBox18", Panel1)), Edit10(add<ui::Edit>("Edit10", GroupBox18)),
      GroupBox13(add<ui::GroupBox>("GroupBox13", Panel1)),
      ComboBox10(add<ui::ComboBox>("ComboBox10", GroupBox13)),
      ComboBox11(add<ui::ComboBox>("ComboBox11", GroupBox13)),
      ComboBox12(add<ui::ComboBox>("ComboBox12", GroupBox13)),
      GroupBox1(add<ui::GroupBox>("GroupBox1", Panel1)), Edit2(add<ui::Edit>("Edit2", GroupBox1)),
      GroupBox16(add<ui::GroupBox>("GroupBox16", Panel1)), Edit8(add<ui::Edit>("Edit8", GroupBox16)),
      GroupBox20(add<ui::GroupBox>("GroupBox20", Panel1)), Memo1(add<ui::Memo>("Memo1", GroupBox20)),
      GroupBox19(add<ui::GroupBox>("GroupBox19", Panel1)), Edit15(add<ui::Edit>("Edit15", GroupBox19)),
      Memo2(add<ui::RichEdit>("Memo2", GroupBox19)), Button5(add<ui::Button>("Button5", Panel1)),
      Button1(add<ui::Button>("Button1", Panel1)), Button3(add<ui::Button>("Button3", Panel1)),
      Button4(add<ui::Button>("Button4", Panel1)), Edit12(add<ui::Edit>("Edit12", Panel1)),
      OpenDialog1(add<ui::OpenDialog>("OpenDialog1")), m_plan(plan) {
    // All components exist at this point. The derived constructor body runs only after this one
    // returns, so its own placements come later and are added on top of this layout.
    placeComponents();
    fillFormData();
    bindEvents();
}

// Builds a new set of roles on every call. Roles not set here, such as abbreviation, recipients
// and attachments, keep whatever DocumentFields starts with. Because it is virtual, the calls from
// FormCreate and Button5Click reach a derived override.
DocumentFields NumberPartLayout::fields() {
    DocumentFields f;
    f.leftPart = &ComboBox1;
    f.serial = &Edit1;
    f.rightPart = &ComboBox2;
    f.level = &ComboBox13;
    f.period = &ComboBox14;
    f.urgency = &ComboBox15;
    f.dateYear = &ComboBox10;
    f.dateMonth = &ComboBox11;
    f.dateDay = &ComboBox12;
    f.title = &Edit2;
    f.subject = &Edit8;
    f.copies = &Edit10;
    f.units = &Memo1;
    f.body = &Memo2;
    f.importPath = &Edit15;
    f.issueDate = &Edit12;
    f.output = &Button5;
    f.openDialog = &OpenDialog1;
    return f;
}

// Places only SharedLayout. The units, the body and the bottom buttons are left to the derived
// form.
void NumberPartLayout::placeComponents() {
    fixedCentredWindow(*this);
    placeControls(*this, SharedLayout);
    Panel1.setBevel(ui::Bevel::Lowered);
}

// Both number-part combos start with the single prompt item. The year items take today's year from
// the system clock, read once, when the form is built.
void NumberPartLayout::fillFormData() {
    setUpMarkCombos(GroupBox14, ComboBox13, ComboBox14, ComboBox15);
    ComboBox1.setItems({NumberPartFormData});
    ComboBox2.setItems({NumberPartFormData});
    for (ui::Button* lists : {&Button6, &Button2}) {
        lists->setCaption("...");
        lists->setHint("设置常用编号");
        lists->setShowHint(true);
    }
    ComboBox10.setItems(yearComboItems(sysclock::today().year));
    ComboBox11.setItems(monthComboItems());
    ComboBox12.setItems(dayComboItems());
    Edit15.setReadOnly(true);
    Memo2.setScrollBars(ui::ScrollBars::Vertical);
    Button5.setCaption(OutputCaptionWord);
    Button5.setDefault(true);
    Button1.setCaption("帮助文档");
    Button3.setCaption("检查更新");
    // Button4 stays hidden but remains bound to Button4Click. Edit12, the issue-date role in
    // fields(), is read-only and hidden.
    Button4.setVisible(false);
    Edit12.setReadOnly(true);
    Edit12.setVisible(false);
}

void NumberPartLayout::bindEvents() {
    OnCreate = [this] { FormCreate(); };
    Button5.OnClick = [this] { Button5Click(); };
    ComboBox1.OnChange = [this] { ComboBox1Change(); };
    Button6.OnClick = [this] { Button6Click(); };
    // Button2 shares Button6's handler, so both list buttons open the same editor for both combos.
    Button2.OnClick = [this] { Button6Click(); };
    // The key is passed by reference, so FilterDigitKey can change it before Edit10 receives it.
    Edit10.OnKeyPress = [this](char32_t& key) { Edit10KeyPress(key); };
    Button4.OnClick = [this] { Button4Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button3.OnClick = [this] { Button3Click(); };
}

void NumberPartLayout::FormCreate() {
    startDocumentForm(fields());
}

// Outputs with the plan the derived form gave the constructor.
void NumberPartLayout::Button5Click() {
    OutputDocument(*this, fields(), m_plan);
}

// Edit1 is refreshed from the chosen left part.
void NumberPartLayout::ComboBox1Change() {
    ShowNextLeftPartSerial(ComboBox1, Edit1);
}

void NumberPartLayout::Button6Click() {
    EditNumberPartLists(*this, ComboBox1, ComboBox2);
}

void NumberPartLayout::Edit10KeyPress(char32_t& key) {
    FilterDigitKey(key);
}

void NumberPartLayout::Button4Click() {
    TrimBodyLines(Memo2);
}

void NumberPartLayout::Button1Click() {
    OpenHelpFile();
}

void NumberPartLayout::Button3Click() {
    OpenUpdatePage();
}

} // namespace composer
