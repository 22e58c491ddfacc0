// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ColorSet.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vantor {

// The Colors page of a node: the scheme list, the attribute list, Text and
// Background, three scroll bars for red, green and blue, the five sample
// panels and the buttons "Current background for Normal, Bold, Blink && URL",
// "Reverse colors" and "Set parent's colors". It edits its own ColorSet; every
// change made through it emits edited() (the node-modified state), except
// choosing an attribute or Text/Background. Tests call the slots below as
// the widgets do.
class ColorsPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLargeStep = 20;

    explicit ColorsPage(QWidget *parent = nullptr);

    // What Tera Term's configuration gives (DefaultColorString).
    void setDefaultColorsSource(std::function<std::string()> source) { m_defaultColors = std::move(source); }
    // The setting UseSameBackground.
    void setSameBackgroundSource(std::function<bool()> source) { m_sameBackground = std::move(source); }
    // The colour string for "Set parent's colors" (the focused node's
    // parent's effective colours).
    void setParentColorsSource(std::function<std::string()> source) { m_parentColors = std::move(source); }

    // Shows a node's colours: its colour string, the default colours when it
    // does not parse, the first scheme when neither does. Not an edit.
    void showColorString(const std::string &colors);
    std::string colorString() const;
    const ColorSet &colors() const { return m_colors; }

    // The selected scheme list entry (-1 none) and attribute (0 Normal ... 4 URL).
    int selectedScheme() const;
    int selectedAttribute() const;
    bool backgroundSelected() const;
    bool backgroundsAllEqual() const;
    // With colours disabled the group gives way to a label with text.
    void setColorsDisabledText(const QString &text, bool disabled);
    bool groupShown() const;

    QComboBox *schemeList() const { return m_schemes; }
    QComboBox *attributeList() const { return m_attributes; }
    QRadioButton *textButton() const { return m_text; }
    QRadioButton *backgroundButton() const { return m_background; }
    QScrollBar *scrollBar(int channel) const { return m_bars.at(static_cast<std::size_t>(channel)); }
    QLabel *channelLabel(int channel) const { return m_barLabels.at(static_cast<std::size_t>(channel)); }
    QLabel *sample(int attribute) const { return m_samples.at(static_cast<std::size_t>(attribute)); }
    QPushButton *currentBackgroundButton() const { return m_currentBackground; }
    QPushButton *reverseButton() const { return m_reverse; }
    QPushButton *parentColorsButton() const { return m_parentColorsButton; }
    QLabel *noColorsLabel() const { return m_noColors; }
    QWidget *group() const { return m_group; }

public slots:
    // A scheme chosen in the list; the ninth entry is Tera Term's colours.
    void chooseScheme(int index);
    // The attribute change: list, sample click, Text/Background.
    void selectAttribute(int attribute);
    void clickSample(int attribute);
    void selectBackground(bool background);
    // A scroll bar moved by the user: channel 0 red, 1 green, 2 blue.
    void moveChannel(int channel, int value);
    void reverseColors();
    void currentBackgroundForOthers();
    void setParentColors();

signals:
    void edited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showColors();
    void attributeChanged();
    void changed();
    std::string defaultColors() const;

    ColorSet m_colors{};
    std::function<std::string()> m_defaultColors;
    std::function<bool()> m_sameBackground;
    std::function<std::string()> m_parentColors;
    bool m_updating = false;

    QWidget *m_group = nullptr;
    QLabel *m_noColors = nullptr;
    QComboBox *m_schemes = nullptr;
    QComboBox *m_attributes = nullptr;
    QRadioButton *m_text = nullptr;
    QRadioButton *m_background = nullptr;
    std::array<QScrollBar *, 3> m_bars{};
    std::array<QLabel *, 3> m_barLabels{};
    std::array<QLabel *, kColorAttributeCount> m_samples{};
    QPushButton *m_currentBackground = nullptr;
    QPushButton *m_reverse = nullptr;
    QPushButton *m_parentColorsButton = nullptr;
};

} // namespace vantor
