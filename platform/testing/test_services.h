#pragma once
// Scripted services for one test, and readers of the message boxes they recorded (plain C++:
// for calculation, command and form tests alike).
//
//   air_testing::ScopedScriptedServices services;
//   services->QueueAnswer(platform::MsgAnswer::No);
//   ...
//   EXPECT_EQ(air_testing::MessageTexts(*services), (std::vector<std::string>{"..."}));
//   EXPECT_TRUE(air_testing::EveryMessageIs(*services, "Информация ", MsgIcon::Information));

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/program_wording.h"
#include "platform/core/scripted_services.h"

namespace air_testing {

// Installs ScriptedServices for the lifetime of the object, the previous services after.
class ScopedScriptedServices {
 public:
  ScopedScriptedServices() : m_previous(platform::Services::Install(&m_services)) {}
  ~ScopedScriptedServices() { platform::Services::Install(m_previous); }
  ScopedScriptedServices(const ScopedScriptedServices&) = delete;
  ScopedScriptedServices& operator=(const ScopedScriptedServices&) = delete;

  platform::ScriptedServices& operator*() { return m_services; }
  platform::ScriptedServices* operator->() { return &m_services; }
  const platform::ScriptedServices& operator*() const { return m_services; }
  const platform::ScriptedServices* operator->() const { return &m_services; }

 private:
  platform::ScriptedServices m_services;
  platform::Services* m_previous;
};

// The texts of the message boxes shown so far, from the `from`-th on (0-based), in order.
std::vector<std::string> MessageTexts(const platform::ScriptedServices& services,
                                      std::size_t from = 0);

// Success when every message box shown so far had this caption (exact, trailing blanks
// included), icon and buttons; otherwise the messages that did not, with what they had.
::testing::AssertionResult EveryMessageIs(const platform::ScriptedServices& services,
                                          const std::string& caption, platform::MsgIcon icon,
                                          platform::MsgButtons buttons = platform::MsgButtons::Ok);

// Sets a program's wording for every test of a binary, as the program's main sets it:
//
//   [[maybe_unused]] auto* const kWording =
//       ::testing::AddGlobalTestEnvironment(new air_testing::WordingEnvironment(mur5::Wording()));
class WordingEnvironment : public ::testing::Environment {
 public:
  explicit WordingEnvironment(platform::ProgramWording wording) : m_wording(std::move(wording)) {}
  void SetUp() override { platform::SetProgramWording(m_wording); }

 private:
  platform::ProgramWording m_wording;
};

}  // namespace air_testing
