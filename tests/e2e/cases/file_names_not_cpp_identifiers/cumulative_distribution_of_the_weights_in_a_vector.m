function c = cumulative_distribution_of_the_weights_in_a_vector(w)
c = cumsum(w) / sum(w);
