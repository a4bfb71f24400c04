#include "platform/testing/test_services.h"

namespace air_testing {
namespace {

const char* IconName(platform::MsgIcon icon) {
  switch (icon) {
    case platform::MsgIcon::None:
      return "none";
    case platform::MsgIcon::Information:
      return "information";
    case platform::MsgIcon::Warning:
      return "warning";
    case platform::MsgIcon::Question:
      return "question";
    case platform::MsgIcon::Error:
      return "error";
  }
  return "?";
}

const char* ButtonsName(platform::MsgButtons buttons) {
  switch (buttons) {
    case platform::MsgButtons::Ok:
      return "OK";
    case platform::MsgButtons::OkCancel:
      return "OK/Cancel";
    case platform::MsgButtons::YesNo:
      return "Yes/No";
    case platform::MsgButtons::YesNoCancel:
      return "Yes/No/Cancel";
    case platform::MsgButtons::SaveDiscardCancel:
      return "Save/Discard/Cancel";
  }
  return "?";
}

}  // namespace

std::vector<std::string> MessageTexts(const platform::ScriptedServices& services,
                                      std::size_t from) {
  std::vector<std::string> texts;
  const auto& messages = services.Messages();
  for (std::size_t i = from; i < messages.size(); ++i) texts.push_back(messages[i].text);
  return texts;
}

::testing::AssertionResult EveryMessageIs(const platform::ScriptedServices& services,
                                          const std::string& caption, platform::MsgIcon icon,
                                          platform::MsgButtons buttons) {
  std::string wrong;
  for (const platform::MessageRequest& m : services.Messages()) {
    if (m.caption == caption && m.icon == icon && m.buttons == buttons) continue;
    wrong += "\n  \"" + m.text + "\": caption \"" + m.caption + "\", " + IconName(m.icon) + ", " +
             ButtonsName(m.buttons);
  }
  if (wrong.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected every message as \"" << caption << "\", " << IconName(icon) << ", "
         << ButtonsName(buttons) << "; these were not:" << wrong;
}

}  // namespace air_testing
