#pragma once
// TSwordfishBasicFilter: the base of every export filter (fields, Execute, the generator slots)
// and itself the Swordfish Basic target; plus the text of the Swordfish file command.

#include "export/export_filters.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace dw {

class TSwordfishBasicFilter {
public:
    // An all-blank name makes the filter use the font's own name (see ResolveFilterName).
    TSwordfishBasicFilter(const TGLCDFont* font, bool proportional, int rangeFrom, int rangeTo,
                          const std::string& fontName);
    virtual ~TSwordfishBasicFilter() = default;
    TSwordfishBasicFilter(const TSwordfishBasicFilter&) = delete;
    TSwordfishBasicFilter& operator=(const TSwordfishBasicFilter&) = delete;

    // The whole text, CR LF after every line; empty without a font.
    std::string Execute();
    // The same text, given to sink. A refusal can come after part of it: the caller then drops
    // what the sink holds (the file writer is not committed).
    virtual void ExecuteTo(TTextSink& sink);
    virtual void PrepareLines(TLines& lines);
    virtual void GenerateFixed(TLines& lines);
    virtual void GenerateAlphaChars(TLines& lines);
    virtual void GenerateScanY(TLines& lines);
    virtual void GenerateScanX(TLines& lines);

    bool Proportional;
    int RangeFrom;
    int RangeTo;
    const TGLCDFont* Font; // not owned
    std::string FontName;

protected:
    // Steps shared by the filters for the Kelvora compilers: the language check (before the
    // font check), PrepareLines, one generator, the joined text.
    template <typename Generate>
    void ExecuteForLanguage(std::uint8_t language, TTextSink& sink, Generate generate) {
        if (language == lngNone) throw std::runtime_error(LanguageNotSetMessage());
        if (!Font) return;
        CheckNameLength(FontName, "font name");
        TLines lines;
        PrepareLines(lines);
        generate(lines);
        WriteLines(lines, sink);
    }
    long long ExportCount() const { return (long long)RangeTo - RangeFrom + 1; }
    // The target the refusals name ("Swordfish table offset ...").
    virtual const char* TableName() const { return "Swordfish"; }

private:
    // One proportional table: scanAlongY selects columns (0x82) or rows (0x42).
    void GenerateProportional(TLines& lines, bool scanAlongY);
};

// Swordfish tables address their characters through 16-bit pointers.
inline constexpr long long kSwordfishMaxPointer = 65535;

// What the Swordfish file command's dialog holds when it closes with OK.
struct TSwordfishFileOptions {
    std::string FontName;
    int RangeFrom = 32;
    int RangeTo = 126;
    bool Proportional = true;
    bool AddModuleDecl = false;
    std::string ModuleName;
};

inline constexpr const char* kSwordfishModuleCaption = "Add module declaration";

// The dialog's checks on OK, each failing one giving its message, in order (an empty name and a
// bad module name give two). `moduleCaption` is the module check box's caption.
std::vector<std::string> ValidateSwordfishDialog(const TSwordfishFileOptions& options,
                                                 const std::string& moduleCaption = kSwordfishModuleCaption);
// The module name the dialog proposes: the identifier of the trimmed font name + "Font".
std::string ProposedSwordfishModuleName(const std::string& fontName);
// The file's text: the module line when asked for, then the filter's text.
std::string BuildSwordfishFileText(const TGLCDFont& font, const TSwordfishFileOptions& options);
void WriteSwordfishFileText(const TGLCDFont& font, const TSwordfishFileOptions& options, TTextSink& sink);

} // namespace dw
