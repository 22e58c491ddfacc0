// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include "core/Translate.h"
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// The data files the macro editor reads from the program's folder.
inline constexpr std::string_view kKeywordFileName = "KeyFile.ini";
inline constexpr std::string_view kCompletionFileName = "SynComp.pro";

// Shown (warning, OK button) when the keyword file is missing or unusable;
// the two sentences are separated by a carriage return.
inline constexpr std::string_view kKeywordFileLoadWarning =
    QT_TRANSLATE_NOOP("TtlKeywords", "Error loading 'KeyFile.ini' file.\r"
                                     "Syntax highlighting and context sensitive help functions will be disabled.");
// Shown each time the completion list is asked for while it has no entries.
inline constexpr std::string_view kCompletionFileMissingWarning =
    QT_TRANSLATE_NOOP("TtlKeywords", "SynComp.pro file not found. Completion Proposal is disabled.");

// Help ids below this number are topics of the suite's own help file, ids
// from it on topics of Tera Term's help file; 0 or below means none.
inline constexpr int kFirstTeraTermHelpId = 10000;
// The macro editor's own help topic, used when a word has no help id.
inline constexpr int kMacroEditorHelpId = 6050;

// What a word of a macro is, by the section of the keyword file it is in.
enum class TtlWordClass : std::uint8_t { Other, Command, SystemVariable, VantorKeyword, Operator };

// First and last index of a section in the key list; empty when first > last.
struct TtlSectionRange {
    int first = 0;
    int last = -1;

    bool isEmpty() const { return first > last; }
    bool contains(int index) const { return index >= first && index <= last; }
    int size() const { return isEmpty() ? 0 : last - first + 1; }
};

// The keyword table of the TTL highlighter, read from the text of
// "KeyFile.ini". The file has four sections, "[COMMANDS]", "[SYSVARS]",
// "[VXFKEYWORDS]" and "[SYMBOLS]" (operators), each followed by lines
// "word = help id"; lines starting with ";" are comments. Keys are kept in
// lower case; the help id of a line without a number is 0.
//
// The key list holds every line that survives normalisation (section headers
// included), so that a section is a range of indexes into it. Words are
// looked up through a hash of the keys that finds the first line with a key,
// as a search from the top would, without allocating.
class TtlKeywords
{
public:
    // Replaces the table with the parsed text. False, and the table empty,
    // when the text has fewer than 5 lines.
    bool load(std::string_view text);
    void clear();
    bool isEmpty() const { return m_keys.empty(); }

    // The normalised lines: keys in lower case, headers as they are.
    const std::vector<std::string> &keys() const { return m_keys; }
    // The help id of each line of keys(), 0 where it has none.
    const std::vector<int> &helpIds() const { return m_helpIds; }

    TtlSectionRange commands() const { return m_commands; }
    TtlSectionRange systemVariables() const { return m_systemVariables; }
    TtlSectionRange vantorKeywords() const { return m_vantorKeywords; }
    TtlSectionRange operators() const { return m_operators; }

    // Help id of the first line whose key equals word exactly (keys are lower
    // case, so the caller lower-cases the word); 0 when there is none.
    int helpIdOf(std::string_view word) const;
    // True when word equals a key inside the Vantor key word section.
    bool isVantorKeyword(std::string_view word) const;

    // The class of the word that starts at the beginning of text (the rest
    // of a line from a token start): the text is compared without letter
    // case, trimmed, and cut before the first word delimiter.
    TtlWordClass classify(std::string_view text) const;
    // The class of the first line whose key equals word without regard to
    // letter case (ASCII).
    TtlWordClass classifyWord(std::string_view word) const;

    // Word delimiters: blank, control characters and ! " % & ' ( ) * + - / ;
    // < = > [ ] ^ | ~. Comma, full stop, colon, number sign and the other
    // punctuation are part of a word.
    static bool isWordDelimiter(unsigned char c);

private:
    // Index of the first line whose key equals word (ASCII letters without
    // regard to case), or -1.
    int indexOf(std::string_view word) const;
    void buildIndex();

    std::vector<std::string> m_keys;
    std::vector<int> m_helpIds;
    TtlSectionRange m_commands;
    TtlSectionRange m_systemVariables;
    TtlSectionRange m_vantorKeywords;
    TtlSectionRange m_operators;
    // Open addressing: slot -> line index + 1 (0 = free); the size is a
    // power of two at least twice the number of lines.
    std::vector<std::uint32_t> m_slots;
};

// The completion proposals read from the text of "SynComp.pro": one entry
// per line "insert text::shown text"; "<CR>" in a line stands for a line
// break (CR LF) in the text. Lines starting with "#" or ";", lines of 3
// characters or fewer and lines without "::" after their first character
// add nothing.
class TtlCompletionList
{
public:
    // Replaces both lists with the entries of text.
    void load(std::string_view text);
    void clear();
    bool isEmpty() const { return m_displayTexts.empty(); }

    const std::vector<std::string> &insertTexts() const { return m_insertTexts; }
    const std::vector<std::string> &displayTexts() const { return m_displayTexts; }

    // How the completion list behaves in the editor.
    static constexpr std::string_view kEndOfTokenCharacters = "()[]<>. ";
    static constexpr std::string_view kTriggerCharacters = ".";
    static constexpr int kTriggerDelayMs = 1000;
    static constexpr int kVisibleLines = 4;

private:
    std::vector<std::string> m_insertTexts;
    std::vector<std::string> m_displayTexts;
};

} // namespace vantor
