#include "tavro/layout/character_classes.h"

#include "tavro/folix/char_set_detector.h"

namespace ParagraphLayouter {

using Detector = CCharSetDetector;

char16_t GetSoftHyphenCharacter() noexcept { return Detector::GetSoftHyphenCharacter(); }

bool IsArabicCharacter(char16_t character) noexcept { return Detector::IsArabicCharacter(character); }
bool IsBengaliCharacter(char16_t character) noexcept { return Detector::IsBengaliCharacter(character); }
bool IsCJCharacter(char16_t character) noexcept { return Detector::IsCJCharacter(character); }
bool IsDevanagariCharacter(char16_t character) noexcept { return Detector::IsDevanagariCharacter(character); }
bool IsGujaratiCharacter(char16_t character) noexcept { return Detector::IsGujaratiCharacter(character); }
bool IsGurmukhiCharacter(char16_t character) noexcept { return Detector::IsGurmukhiCharacter(character); }
bool IsHebrewCharacter(char16_t character) noexcept { return Detector::IsHebrewCharacter(character); }
bool IsHyphenCharacter(char16_t character) noexcept { return Detector::IsHyphenCharacter(character); }
bool IsKannadaCharacter(char16_t character) noexcept { return Detector::IsKannadaCharacter(character); }
bool IsKhmerCharacter(char16_t character) noexcept { return Detector::IsKhmerCharacter(character); }
bool IsLaoCharacter(char16_t character) noexcept { return Detector::IsLaoCharacter(character); }
bool IsMalayalamCharacter(char16_t character) noexcept { return Detector::IsMalayalamCharacter(character); }
bool IsMyanmarCharacter(char16_t character) noexcept { return Detector::IsMyanmarCharacter(character); }
bool IsOriyaCharacter(char16_t character) noexcept { return Detector::IsOriyaCharacter(character); }
bool IsPrivateCharacter(char16_t character) noexcept { return Detector::IsPrivateCharacter(character); }
bool IsShortHyphenCharacter(char16_t character) noexcept { return Detector::IsShortHyphenCharacter(character); }
bool IsSinhalaCharacter(char16_t character) noexcept { return Detector::IsSinhalaCharacter(character); }
bool IsSoftHyphenCharacter(char16_t character) noexcept { return Detector::IsSoftHyphenCharacter(character); }
bool IsTamilCharacter(char16_t character) noexcept { return Detector::IsTamilCharacter(character); }
bool IsTeluguCharacter(char16_t character) noexcept { return Detector::IsTeluguCharacter(character); }
bool IsThaiCharacter(char16_t character) noexcept { return Detector::IsThaiCharacter(character); }
bool IsTibetanCharacter(char16_t character) noexcept { return Detector::IsTibetanCharacter(character); }
bool IsWordBreakHyphenCharacter(char16_t character) noexcept { return Detector::IsWordBreakHyphenCharacter(character); }
bool IsZeroWidthCharacter(char16_t character) noexcept { return Detector::IsZeroWidthCharacter(character); }

bool IsSpecialCharacter(std::uint32_t codePoint) noexcept { return Detector::IsSpecialCharacter(codePoint); }
bool IsWordBreakCharacter(std::uint32_t codePoint) noexcept { return Detector::IsWordBreakCharacter(codePoint); }

}  // namespace ParagraphLayouter
