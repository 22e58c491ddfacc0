// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/UserDataPage.h"

#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vantor {

namespace {

// Builds a settings page with one edit box per user variable and copies the texts from and to
// Settings. One table ties each label and object name to a string member of Settings, and the
// constructor, load and apply walk it by the same index, so a box and its setting stay paired.
// Texts are converted from Windows-1252 in load and back to it in apply.
struct FieldInfo {
    const char *label;
    const char *objectName;
    std::string Settings::*member;
};

// The labels name the key words (kept in every language); shown translated.
const FieldInfo kFields[UserDataPage::FieldCount] = {
    {QT_TRANSLATE_NOOP("vantor::UserDataPage", "Name ($name$)"), "edtName", &Settings::VarName},
    {QT_TRANSLATE_NOOP("vantor::UserDataPage", "E-mail ($email$)"), "edtEmail", &Settings::VarEmail},
    {QT_TRANSLATE_NOOP("vantor::UserDataPage", "Phone ($phone$)"), "edtPhone", &Settings::VarPhone},
    {QT_TRANSLATE_NOOP("vantor::UserDataPage", "Mobile ($mobile$)"), "edtMobile", &Settings::VarMobile},
    {QT_TRANSLATE_NOOP("vantor::UserDataPage", "Pager ($pager$)"), "edtPager", &Settings::VarPager},
};

} // namespace

UserDataPage::UserDataPage(const SettingsPageContext &context, QWidget *parent)
    : SettingsPage(context, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr(" User specific key words "), this);
    auto *form = new QFormLayout(group);
    for (int i = 0; i < FieldCount; ++i) {
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QString::fromLatin1(kFields[i].objectName));
        form->addRow(tr(kFields[i].label), edit);
        notifyOn(edit, &QLineEdit::textEdited);
        m_fields[static_cast<std::size_t>(i)] = edit;
    }
    m_user = new QLineEdit(context.userName, group);
    m_user->setObjectName(QStringLiteral("edtUser"));
    m_user->setReadOnly(true);
    m_user->setEnabled(false);
    form->addRow(tr("Logged user ($User$)"), m_user);
    layout->addWidget(group);
    layout->addStretch();
}

void UserDataPage::load(const Settings &settings)
{
    for (int i = 0; i < FieldCount; ++i)
        m_fields[static_cast<std::size_t>(i)]->setText(fromWindows1252(settings.*kFields[i].member));
}

void UserDataPage::apply(Settings &settings)
{
    for (int i = 0; i < FieldCount; ++i)
        settings.*kFields[i].member = toWindows1252(m_fields[static_cast<std::size_t>(i)]->text());
}

} // namespace vantor
