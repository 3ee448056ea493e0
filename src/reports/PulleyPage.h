#pragma once
// The pulleys and shafts page: a dimension table of 45 cells for each pulley
// (head block, belt section, groove geometry with its tolerances, width, shaft
// and key), three surface-finish notes, and the pulley section picture read
// from the folder Resource beside the program at every refresh.

#include "engineering/DriveRecord.h"
#include "reports/DataPage.h"
#include "reports/ReportModel.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <string>

namespace torqa::reports {

struct FillContext;

// The design place of the section picture, twips.
inline constexpr double kSectionPictureLeft = 120;
inline constexpr double kSectionPictureTop = 8160;

// Adds both tables, the notes with their box and the picture controls to a page.
void BuildPulleySections(ReportPageModel& page);

// The 45 captions (cells 0..44) of a side's table.
QStringList PulleyDimensionCaptions(const DriveRecord& r, DriveSide side, bool values);

// The three notes (captions 0..2 for LabelNota 1..3) and the two roughness texts
// that become the tags of LabelNota 1 and 2.
struct SurfaceFinishNotes {
    QStringList captions;
    QString roughness1, roughness2;
};
SurfaceFinishNotes SurfaceFinishNoteTexts(const DriveRecord& r, bool values);

// True for a section picture name in its one accepted form: "P", a family code
// 11, 12, 31, 32 or 33, the groove type 1 or 2, the belts 1 to 6, ".cmf".
bool IsSectionPictureName(const QString& name);
// Reads a section picture from the folder Resource of a program folder: a null
// image for a name in another form, a missing, oversized, unreadable or empty
// file. The picture's format is told by its content, with a memory limit.
QImage ReadSectionPicture(const QString& programFolder, const std::string& fileName);

// The fillers, in the order Exibir calls them.
void FillPulleyDimensionTable(FillContext& c, DriveSide side);
void FillSurfaceFinishNotes(FillContext& c);
void LoadPulleySectionPicture(FillContext& c);

}  // namespace torqa::reports
