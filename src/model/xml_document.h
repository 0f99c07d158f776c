#pragma once
// The program's own small XML layer: a tree of elements with attributes and text, a writer
// that indents it, and a reader for the subset that writer produces. The project file is built
// on it.

#include "model/failure.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

inline constexpr int IndentWidth = 5;
std::string IndentText(int level);

// & < > " ' and line feed become entities; carriage returns are kept as they are.
std::string XmlEscape(std::string_view s);
// One pass from left to right, so that XmlUnescape(XmlEscape(s)) == s for every s.
std::string XmlUnescape(std::string_view s);

// The character classes of the reader: white space 9, 10, 13, 32; names of letters, digits,
// '_' and '-'; an attribute name starts with a letter.
inline bool IsXmlWhite(char c) { return c == 9 || c == 10 || c == 13 || c == 32; }
inline bool IsXmlLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsXmlNameChar(char c) { return IsXmlLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-'; }

// Whether a raw value needs no change (no entity, no line break).
bool IsPlainXmlValue(std::string_view raw);
// A raw attribute value or element text as the reader takes it: line breaks dropped, entities
// back.
std::string XmlValueText(std::string_view raw);
// "'VALUE' is not a valid integer value": what a value that ReadIntAttribute refuses is told.
std::string NotAnIntegerMessage(std::string_view value);

class TXMLNode;

class TXMLAttribute {
public:
    TXMLAttribute(std::string name, TXMLNode* node, std::string value);
    std::string AsXml() const; // NAME="escaped value"
    void AppendXml(std::string& out) const;
    // The value, also when it was borrowed from the text of the document that read it (see
    // TXMLDocument::ParseBorrowing); every reader of this layer goes through it.
    std::string_view ValueView() const { return FBorrowed.data() ? FBorrowed : std::string_view(Value); }
    void SetValue(std::string value);
    void Borrow(std::string_view text);

    std::string Name;
    TXMLNode* Node = nullptr;
    std::string Value; // empty while the value is borrowed

private:
    std::string_view FBorrowed;
};

class TXMLNode {
public:
    TXMLNode(std::string name, TXMLNode* parent, std::string text);
    ~TXMLNode();
    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    TXMLAttribute* AddAttribute(std::string name, std::string value);
    TXMLAttribute* AddIntAttribute(std::string name, long long value);
    TXMLAttribute* AddBoolAttribute(std::string name, bool value);
    void AttachAttribute(std::unique_ptr<TXMLAttribute> attribute);
    TXMLNode* AddChild(std::string name, std::string text = {});
    TXMLNode* AddIntChild(std::string name, long long value);
    TXMLNode* AddBoolChild(std::string name, bool value);
    void AttachChild(std::unique_ptr<TXMLNode> node); // ignored for a null node

    void DeleteAttribute(const std::string& name);
    void DeleteChild(TXMLNode* node);

    int AttributeCount() const { return int(FAttributes.size()); }
    int ChildCount() const { return int(FChildren.size()); }
    // Null past the end of the list (and for a negative index).
    TXMLAttribute* AttributeAt(int index) const;
    TXMLNode* ChildAt(int index) const;
    TXMLAttribute* AttributeByName(std::string_view name) const; // the last of that name
    TXMLNode* ChildByName(std::string_view name);                 // the first of that name

    // Each search starts by forgetting the previous result; on success FoundChild and
    // FoundIndex name the child found.
    bool FindChild(std::string_view name);
    bool FindChildWithText(std::string_view name, std::string_view text);
    bool FindNextChild(std::string_view name);
    bool FindNextChildWithText(std::string_view name, std::string_view text);

    std::string ReadAttribute(std::string_view name, const std::string& def) const;
    // Throws std::invalid_argument for a value that is not a decimal 32-bit integer.
    int ReadIntAttribute(std::string_view name, int def) const;
    bool ReadBoolAttribute(std::string_view name, bool def) const; // true exactly for "1"
    std::string ReadChildText(std::string_view name, const std::string& def);

    int Level() const;
    std::string Path() const;
    std::string AsXml() const;
    void AppendXml(std::string& out) const;

    bool ShortEmptyTag = true;
    TXMLNode* FoundChild = nullptr;
    int FoundIndex = -1;
    std::string Name;
    TXMLNode* Parent = nullptr;
    std::string Text;

private:
    bool Search(int from, std::string_view name, const std::string_view* text);

    std::vector<std::unique_ptr<TXMLAttribute>> FAttributes;
    std::vector<std::unique_ptr<TXMLNode>> FChildren;
};

// Decimal integer as the attribute readers take it: optional sign, digits, 32-bit range.
// Answers false for anything else.
bool ParseInt32(std::string_view s, int& value);

// Whether every line of the text already ends with CR LF (an empty text counts).
bool IsJoinedLines(std::string_view text);

// The text split into lines at CR, LF or CR LF and joined again with CR LF after each line, the
// way the reader and the writer see a file. Answers its argument unchanged when it already is.
std::string JoinLines(std::string text);

class TXMLDocument {
public:
    explicit TXMLDocument(std::string docName = {}, std::string fileName = {});
    ~TXMLDocument();
    TXMLDocument(const TXMLDocument&) = delete;
    TXMLDocument& operator=(const TXMLDocument&) = delete;

    void Clear();
    void SetDefaultProlog();
    std::string AsXml() const;
    // The bytes Save writes: AsXml with every line ended by CR LF.
    std::string FileText() const;

    // Does nothing without a file name; a missing or unreadable file leaves no root.
    void Load();
    void LoadFromString(std::string text);
    // Parses one text (its lines already joined) into the tree that exists. Throws
    // std::runtime_error for an end tag with no element open.
    void Parse(std::string_view text);
    // Parse for big files: long attribute values that need no change (no entity, no line break)
    // are borrowed from text rather than copied, so that a file of many megabytes of pixel
    // values is not held twice. keeper owns the memory of text; the document holds it until
    // Clear.
    void ParseBorrowing(std::string_view text, std::shared_ptr<const void> keeper);

    // Answers nothing on success, else "Cannot write FILE: reason"; nothing is written without a
    // file name. Unlike a plain overwrite, a failed save leaves the old file as it was.
    std::optional<TFailure> Save() const;
    std::optional<TFailure> SaveToFile(const std::string& name);

    bool FindPath(std::string path);

    TXMLNode* Root() const { return FRoot.get(); }
    void SetRoot(std::unique_ptr<TXMLNode> root);

    std::string DocName;
    std::string FileName;
    std::string Prolog;
    TXMLNode* CurrentNode = nullptr;

private:
    void ParseText(std::string_view text, bool borrow);

    std::unique_ptr<TXMLNode> FRoot;
    std::vector<std::shared_ptr<const void>> FKeepers; // what borrowed values point into
};

} // namespace dw
