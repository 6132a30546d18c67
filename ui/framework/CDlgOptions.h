// The program options: periodic backup of the open projects and whether the
// property tree opens expanded. The dialog works on a copy; OK hands the
// copy to the program (which stores it in the profile and restarts the
// backup timer), Cancel leaves the program's options as they were.
#pragma once

#include "ui/framework/CDlgCommon.h"

#include <functional>

struct CProgramOptions {
    BYTE m_bBackup = 1;
    double m_dBackupMinutes = 5.0;
    BYTE m_bExpandPropertyTree = 1;
};

class CDlgOptions : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdBackup = 6363, IdBackupMinutes = 6364, IdExpandTree = 6365 };
    static constexpr double MinBackupMinutes = 1.0;
    static constexpr double MaxBackupMinutes = 1440.0;  // one day

    // apply receives the entered options after a successful OK.
    CDlgOptions(CProject* project, const CProgramOptions& current, std::function<void(const CProgramOptions&)> apply,
                QWidget* parent = nullptr);

    const CProgramOptions& GetOptions() const { return m_Options; }
    void EnableControls() override;
    void accept() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    CProgramOptions m_Options;
    std::function<void(const CProgramOptions&)> m_Apply;
};
