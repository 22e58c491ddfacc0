// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/settings/SettingsPage.h"

#include <array>

// Declares a settings page that fills its edit boxes from a Settings object in load and writes
// them back in apply.
class QLineEdit;

namespace vantor {

// "User Data": the values of the user variables of macros.
class UserDataPage : public SettingsPage
{
    Q_OBJECT
public:
    // FieldCount must stay last: it sizes m_fields and bounds the loops.
    enum Field { Name, Email, Phone, Mobile, Pager, FieldCount };

    explicit UserDataPage(const SettingsPageContext &context, QWidget *parent = nullptr);

    void load(const Settings &settings) override;
    void apply(Settings &settings) override;

    QLineEdit *field(Field f) const { return m_fields[static_cast<std::size_t>(f)]; }
    QLineEdit *userField() const { return m_user; }

private:
    // The boxes belong to their Qt parent, so nothing here deletes them.
    std::array<QLineEdit *, FieldCount> m_fields{};
    QLineEdit *m_user = nullptr;
};

} // namespace vantor
