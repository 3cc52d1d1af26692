// The arithmetic under the house rules: subsets and groups of card values.
#pragma once

#include "model/Card.h"

#include <string>
#include <vector>

/// Positive when some subset of the values sums to `target`, else 0. It stops counting at the first find.
int GetmNumberOfSubsets(const std::vector<int>& values, int target);

/// Whether the card values, all of them and at least one, split into groups that each sum to `target`.
bool splitsIntoGroups(const std::vector<int>& values, int target);

/// The two lists skip whatever is not ace to king.
std::vector<int> GetIntArrayOfCardsList(const std::vector<Card>& cards);
/// A character for each card: 1 to 9, T, J, Q, K.
std::string GetStringArrayOfCardsList(const std::vector<Card>& cards);
/// The value of such a character; 0 for any other.
int GetIntVal(char character);
