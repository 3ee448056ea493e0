#pragma once
// The floor of opening and saving a project file: the least work that does the
// same job, for the benchmark to hold the program's own open and save against.
//  - open: read the file, split its text into sections and keys, convert each
//    value to its column's kind and insert the rows with one prepared statement
//    in one transaction (after deleting the old rows);
//  - save: select the rows in item order, write the text of every non-empty
//    value, sync the new file and rename it over the old one.
// It checks nothing and knows no profile rules beyond what the generated file
// needs, so it is a lower bound, not a second implementation.

#include <sqlite3.h>

#include <string>

namespace torqa::bench {

class ProjectFloor {
public:
    // Works on its own copy of the template database `templatePath`, made in `folder`.
    ProjectFloor(const std::string& templatePath, const std::string& folder);
    ~ProjectFloor();
    ProjectFloor(const ProjectFloor&) = delete;
    ProjectFloor& operator=(const ProjectFloor&) = delete;

    // Both return false on any failure.
    bool Open(const std::string& path);
    bool Save(const std::string& path);
    int RowCount() const;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
};

}  // namespace torqa::bench
