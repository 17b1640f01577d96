/*
 * Starts the read at construction with its own copy of the name, sharing no members.
 */
#include "databasepreload.h"

namespace brodelia {

DatabasePreload::DatabasePreload(const QString& fileName)
    : m_fileName(fileName), m_read(std::async(std::launch::async, [fileName] {
          return ReadDatabase(fileName, RecipeStore{});
      })) {}

}  // namespace brodelia
