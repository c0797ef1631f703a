#pragma once

namespace zygora {

// Which chart the picture shows.
enum class ChartKind { Allele, Genotype };

} // namespace zygora
