/*
 * Builds the spoken names of the form's repeated widgets from 0-based half-year and row indices,
 * which appear in the names as 1-based numbers.
 */
#include "mainform.h"

namespace mainform {

namespace {

// Half-year 0 becomes "1. KHJ".
std::string halfYearName(int halfYear)
{
    return std::to_string(halfYear + 1) + ". KHJ";
}

}  // namespace

std::string coursePointsName(int halfYear, int row)
{
    return "Fach " + std::to_string(row + 1) + ", " + halfYearName(halfYear);
}

std::string weakCoursesName(int halfYear)
{
    return "Kurse unter 05 NP, " + halfYearName(halfYear);
}

std::string subjectChoiceName(int row)
{
    return "Fach " + std::to_string(row + 1) + ", Fachwahl";
}

std::string checkName(int halfYear)
{
    return "Prüfen, " + halfYearName(halfYear);
}

// The caption is used as given, so the name follows whatever the examination row's label says.
std::string examPointsName(const std::string &caption)
{
    return caption + ", Punkte";
}

std::string examSubjectName(const std::string &caption)
{
    return caption + ", Fachwahl";
}

std::string oralReexaminationName(const std::string &caption)
{
    // The button shows "mdl.": a voice-control user says what they see.
    return "mdl. – mündliche Nachprüfung zu " + caption;
}

}  // namespace mainform
