#pragma once

// An element data section is a chain of records of whole elements, each followed by a count that
// gives the length of the next. An element may run on from one record into the following ones.
// The layout of its lines comes from the parameters in EXUT1.

namespace norvu::inline converters {

/// Converts the values of a typed element: words `first` to `last` of EXUT1, counted from 1.
using typed_values_routine = void(const int* first, const int* last);

/// Which records of a section show their word counts on the console.
enum class announced_records { first, all };

/// Converts the section whose first record has `length` words.
void section_convert(int length, typed_values_routine* typed_values, announced_records announced);

/// The layout of typed values, which serves both directions.
void section_convert_typed_values(int first, int last);

}  // namespace norvu::inline converters
