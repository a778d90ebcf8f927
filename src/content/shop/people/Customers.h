#pragma once

#include "content/models/People.h"

namespace brumvale {

class WalkingCustomer;
struct Shop;

/// Gives a new customer of any kind its figure, animator and path agent. Call it in the prefab's recipe, after adding
/// `customer`.
void DressCustomer(WalkingCustomer& customer, models::Role role, int look, float speed, models::Carried carried);

/// The dine-in customers' templates and the points where they appear.
void BuildCustomers(const Shop& shop);

}  // namespace brumvale
