#pragma once
// The settings record: the one row of the table config in the working copy. Read once at
// start-up; written back by the settings window.

#include <QSqlRecord>
#include <QString>
#include <cstdint>

#include "core/FrameColors.h"
#include "platform/Database.h"
#include "platform/Status.h"

namespace mako68 {

// Shown in captions and on printed pages when the user has given no organisation name.
QString DefaultOrgName();

struct SysIni {
    QString TitleFont;                               // btzt
    QString BodyFont;                                // zwzt
    QString HeadFont;                                // lmzt
    QString DigitFont;                               // ywzt
    bool AbsCoords = false;                          // zb
    bool TableBorders = false;                       // bkx
    int LineWidth = 0;                               // xtcx, 1..16
    std::int32_t FrameColorA = kInitialFrameColorA;  // ca
    std::int32_t FrameColorB = kInitialFrameColorB;  // cb
    int fm = 0;                                      // carried through unchanged
    int Ts = 0;                                      // carried through unchanged
    QString orgName;                                 // dwmc: empty when none was entered
    bool improve = false;  // yhgj: "优化改进", the improvement stage after each calculation

    bool operator==(const SysIni&) const = default;
};

// Reads the record into `values`: the frame colours start from their initial values, then every
// field that is present and readable replaces its value; a missing, empty or malformed field
// keeps what `values` held.
void GetSysIni(const QSqlRecord& record, SysIni& values);

// Writes the eleven settings into the settings record of the database (the working copy) in one
// statement; on failure the record stays as it was. The organisation name is not written here.
// Controls bound to config show the new values after their Reopen().
Status PutSysIni(Database& db, const SysIni& values);

// Writes only the four print fonts (btzt, lmzt, zwzt, ywzt) into the settings record.
Status PutSysFonts(Database& db, const SysIni& values);

// Stores the organisation name in the settings record.
Status PutOrgName(Database& db, const QString& orgName);

// Stores the "优化改进" flag, adding its field to a settings table made before it existed.
Status PutImprove(Database& db, bool improve);

// The organisation name to show: the stored one, or the default text when none is stored.
QString OrgNameOf(const SysIni& values);

}  // namespace mako68
