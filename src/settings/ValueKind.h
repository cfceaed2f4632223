#pragma once

// The kind of a setting's value; End closes a table.
enum class ValueKind { String = 0, Integer = 1, OnOff = 2, Stringable = 3, End = 4 };
