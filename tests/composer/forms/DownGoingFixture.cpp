/*
 * Sets up a test fixture that drives the document forms headlessly and returns the documents they
 * write. The constructor fixes today's date and points the program's data folder, settings file
 * and drafts folder into a temporary folder. It also records the path of every document the word
 * processor hands off in `drafts`. `produceFile` writes the profile, opens the form for the chosen
 * kind, fills every field it has and presses output. It then expects exactly one new draft.
 * `produce` opens that draft again through automation, and `text` reads one paragraph of it.
 */
#include "tests/composer/forms/DownGoingFixture.h"

#include "composer/core/ProcessPaths.h"
#include "composer/forms/TForm11.h"
#include "composer/forms/TForm12.h"
#include "composer/forms/TForm13.h"
#include "composer/forms/TForm2.h"
#include "composer/forms/TForm3.h"
#include "composer/forms/TForm4.h"
#include "composer/forms/TForm5.h"
#include "composer/forms/TForm6.h"
#include "composer/forms/TForm7.h"
#include "composer/forms/TForm8.h"
#include "composer/forms/TForm9.h"
#include "composer/output/HandOffReports.h"
#include "platform/automation/Application.h"
#include "platform/automation/Automation.h"
#include "platform/automation/Paragraphs.h"
#include "platform/automation/Range.h"
#include "platform/clock/SystemClock.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Encoding.h"
#include "platform/ui/Button.h"
#include "platform/wordproc/HandOff.h"

using namespace composer;

namespace {

// A form leaves a role's pointer null when it has no such field, so `fill` can write every role
// for any kind without checking which fields exist.
void setText(ui::TextControl* control, const std::string& text) {
    if (control)
        control->setText(text);
}

// Every field that the form has, by its role. The forms numbered by number parts take the recipients as
// their units (分送, 发送), as the order does, whose post is the mayor's; the up-going forms name a signer
// for each authority.
void fill(const DocumentFields& f, const DownGoingInput& input) {
    // The abbreviation, serial and number parts are fixed values. The serial 12 is what a document
    // number such as "某府〔2026〕12号" or "第12号" is built from.
    setText(f.abbreviation, "某府");
    setText(f.serial, "12");
    setText(f.leftPart, "第");
    setText(f.rightPart, "期");
    setText(f.level, input.level);
    setText(f.period, input.period);
    setText(f.urgency, input.urgency);
    setText(f.title, input.title);
    setText(f.recipients, input.recipients);
    // Forms whose units line takes the recipients get the same text as the recipients field.
    setText(f.units, input.recipients);
    setText(f.body, input.body);
    setText(f.attachments, input.attachments);
    setText(f.note, input.note);
    setText(f.subject, input.subject);
    setText(f.copyTo, input.copyTo);
    setText(f.copies, input.copies);
    setText(f.signerPost, "市长");
    // Signer fields are filled in order from this list, the first field getting the first name.
    const char* signers[] = {"王小明", "李华", "张强"};
    for (std::size_t i = 0; i < f.signers.size(); ++i)
        setText(f.signers[i], signers[i]);
}

// A form filled as the clerk fills it, and its output button.
struct FilledForm {
    ui::Form& form;
    ui::Button& output;
};

// The returned references point into the created form, and `fields.output` is dereferenced, so
// every form opened here must have an output button.
template <class Form> FilledForm open(const DownGoingInput& input) {
    Form& form = ui::createForm<Form>(nullptr);
    DocumentFields fields = form.fields();
    fill(fields, input);
    return {form, *fields.output};
}

// `OneAuthority`, and any value the switch does not list, falls through to the down-going form
// `TForm2`.
FilledForm openFilled(DocumentKind kind, const DownGoingInput& input) {
    switch (kind) {
    case DocumentKind::TwoAuthorities:
        return open<TForm3>(input);
    case DocumentKind::ThreeOrMoreAuthorities:
        return open<TForm9>(input);
    case DocumentKind::Minutes:
        return open<TForm4>(input);
    case DocumentKind::Briefing:
        return open<TForm11>(input);
    case DocumentKind::Letter:
        return open<TForm7>(input);
    case DocumentKind::Speech:
        return open<TForm13>(input);
    case DocumentKind::Order:
        return open<TForm12>(input);
    case DocumentKind::UpGoing:
        return open<TForm5>(input);
    case DocumentKind::UpGoingTwoAuthorities:
        return open<TForm6>(input);
    case DocumentKind::UpGoingThreeOrMoreAuthorities:
        return open<TForm8>(input);
    case DocumentKind::OneAuthority:
        break;
    }
    return open<TForm2>(input);
}

} // namespace

DownGoingDocument::DownGoingDocument() {
    // Fixing today at 2026-12-09 makes the form's date fields predictable, for example
    // "二○二六年十二月九日" in the rendered documents.
    sysclock::fixToday({2026, 12, 9});
    paths().DataFolder = m_data.path().string();
    paths().IniPath = m_data.file("dqx.ini");
    wordproc::setDraftsFolder(m_data.file("drafts"));
    wordproc::setHandOffOpening(wordproc::HandOffOpening::Suppressed);
    // `produceFile` counts on this observer: every hand-off appends its path, and a run is judged
    // by how much `drafts` grows.
    wordproc::setHandOffObserver([this](const std::string& path) { drafts.push_back(path); });
    // The list file is written empty, and the two part files hold "第" and "期" in GB18030 with a
    // CRLF ending, the same parts `fill` types into the form.
    m_data.write("dqx.ini.jg", "");
    m_data.write("dqx.ini.l", text::utf8ToGb18030("第\r\n"));
    m_data.write("dqx.ini.r", text::utf8ToGb18030("期\r\n"));
    // Starts the profile with "xz" = "1", the value `produceFile` writes for the administrative
    // style.
    profile("xz", "1");
}

DownGoingDocument::~DownGoingDocument() {
    // The observer's lambda captures `this`, so it is cleared before the fixture's members go
    // away; otherwise a late hand-off would push into a destroyed vector.
    wordproc::setHandOffObserver({});
    sysclock::releaseToday();
}

// The form is left unfilled. The two observers are cleared only after `processMessages`, so any
// report that the message loop delivers is still heard.
ui::Form& DownGoingDocument::outputHearingHandOffs() {
    watchHandOffs();
    paths().TemplateFolder = DQX_BUILT_TEMPLATES;
    TForm2& form = ui::createForm<TForm2>(nullptr);
    user([&] { form.Button5.click(); });
    app->processMessages();
    wordproc::setUnopenedObserver({});
    wordproc::setUnsavedObserver({});
    return form;
}

void DownGoingDocument::profile(const char* key, const char* value) {
    // Each call reopens the settings file and first writes "dqx"/"fwjg" as the current authority,
    // so the key lands in that authority's section. For example, after `authority("甲")`,
    // `profile("wwww", "wps")` writes fwjg=甲 and [甲] wwww=wps.
    ini::IniFile settings(paths().IniPath);
    settings.writeString("dqx", "fwjg", m_authority);
    settings.writeString(m_authority, key, value);
}

std::string DownGoingDocument::produceFile(Style style, const DownGoingInput& input, DocumentKind kind) {
    bool party = style == Style::Party;
    // The party style reads its templates from the "dang" subfolder of the built set; the
    // administrative style reads from the set itself.
    paths().TemplateFolder = std::string(DQX_BUILT_TEMPLATES) + (party ? "/dang" : "");
    profile("xz", party ? "0" : "1");
    profile("name", m_office.c_str());
    FilledForm form = openFilled(kind, input);
    // A successful output adds exactly one draft and minimises the form. On failure, the last
    // message the program showed is printed to explain why.
    std::size_t before = drafts.size();
    user([&] { form.output.click(); });
    EXPECT_EQ(drafts.size(), before + 1) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(form.form.windowState(), ui::WindowState::Minimised);
    // Returns an empty path when no hand-off happened, so the expectations above have already
    // failed.
    return drafts.size() > before ? drafts.back() : "";
}

automation::Document DownGoingDocument::produce(bool party, bool withCopyTo) {
    DownGoingInput input;
    input.copyTo = withCopyTo ? "市委办公室" : "";
    std::string path = produceFile(party ? Style::Party : Style::Administrative, input);
    // The draft is opened again in a fresh automation application, independent of the form that
    // wrote it.
    return automation::CreateObject("word.Application").Documents().Open(path);
}

std::string DownGoingDocument::text(const automation::Document& doc, int n) {
    std::string t = doc.Paragraphs().Item(n).Range().text();
    // Paragraph ranges end in a paragraph mark ('\r'), and paragraphs in table cells also carry
    // '\a'. For example, "x\r\a" comes back as "x".
    while (!t.empty() && (t.back() == '\r' || t.back() == '\a'))
        t.pop_back();
    return t;
}
