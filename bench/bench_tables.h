#pragma once
// What the benchmarks of product-table look-ups share: a table source holding tables already in
// memory (the floor a look-up cannot beat), the sample databases copied into a folder of their
// own and dated back as installed data are (so the kept tables are trusted), and a console
// reporter that keeps each benchmark's time per iteration for the ratios printed after the runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "design/lookup/table_source.h"
#include "platform/core/product_table.h"

namespace bench_support {

class InMemoryTables final : public mur5::lookup::TableSource {
 public:
  void Load(const std::string& base, const std::string& table) {
    auto opened = platform::ProductTable::Open(base, table);
    if (opened) m_tables.insert_or_assign(Key(base, table), *opened);
  }
  // Loads every table `run` opens: runs it once through a source that loads what it is asked.
  void LoadWhatRuns(const std::function<void(const mur5::lookup::TableSource&)>& run) {
    class Loading final : public mur5::lookup::TableSource {
     public:
      explicit Loading(InMemoryTables& into) : m_into(into) {}
      platform::Result<platform::ProductTable> Open(const std::string& base,
                                                    const std::string& table) const override {
        m_into.Load(base, table);
        return m_into.Open(base, table);
      }

     private:
      InMemoryTables& m_into;
    };
    run(Loading(*this));
  }
  platform::Result<platform::ProductTable> Open(const std::string& base,
                                                const std::string& table) const override {
    auto found = m_tables.find(Key(base, table));
    if (found == m_tables.end()) {
      return platform::Fail(
          platform::Error{.code = platform::ErrorCode::TableMissing, .file = base, .table = table});
    }
    return found->second;
  }
  size_t Count() const { return m_tables.size(); }

 private:
  static std::string Key(const std::string& base, const std::string& table) {
    return base + '\0' + table;
  }
  std::map<std::string, platform::ProductTable> m_tables;
};

// The sample databases `names` ("PNdpt.sqlite"), copied beside each other and dated an hour back.
class SampleDataCopy {
 public:
  SampleDataCopy(const std::string& label, std::initializer_list<const char*> names) {
    namespace fs = std::filesystem;
    m_folder = fs::temp_directory_path() / (label + "_" + std::to_string(getpid()));
    fs::create_directories(m_folder);
    auto installed = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : names) {
      fs::copy_file(fs::path(AIR_SAMPLE_DATA_DIR) / name, m_folder / name,
                    fs::copy_options::overwrite_existing);
      fs::last_write_time(m_folder / name, installed);
    }
  }
  ~SampleDataCopy() {
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
  }
  SampleDataCopy(const SampleDataCopy&) = delete;
  SampleDataCopy& operator=(const SampleDataCopy&) = delete;
  std::string Folder() const { return m_folder.string() + "/"; }

 private:
  std::filesystem::path m_folder;
};

// The console output, and the real and CPU time per iteration of each benchmark run without
// error: with repetitions (--benchmark_repetitions=N) the median of the repetitions, under the
// plain name of the benchmark.
class TimingReporter : public benchmark::ConsoleReporter {
 public:
  TimingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                          run.aggregate_unit == benchmark::kTime;
      if (run.run_type != Run::RT_Iteration && !median) continue;
      // The aggregates follow their repetitions: a median replaces the last repetition's time.
      const std::string name = run.run_name.str();
      if (!median && m_medians.contains(name)) continue;
      if (median) m_medians.insert(name);
      m_times[name] = run.GetAdjustedRealTime();
      m_cpuTimes[name] = run.GetAdjustedCPUTime();
    }
  }
  // In the benchmarks' time unit; 0 for a benchmark that did not run.
  double Time(const std::string& name) const { return Find(m_times, name); }
  // The CPU time of this process's threads: on a loaded machine the closer to what the command
  // costs.
  double CpuTime(const std::string& name) const { return Find(m_cpuTimes, name); }
  // Whether the times given are medians of repetitions.
  bool Medians() const { return !m_medians.empty(); }

 private:
  static double Find(const std::map<std::string, double>& times, const std::string& name) {
    auto found = times.find(name);
    return found == times.end() ? 0.0 : found->second;
  }
  std::map<std::string, double> m_times;
  std::map<std::string, double> m_cpuTimes;
  std::set<std::string> m_medians;
};

}  // namespace bench_support
