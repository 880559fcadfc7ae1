% Picks items by weight; the file name holds hyphens, as scripts' names may.
weights = [0.5 0.25 0.25];
cumulative = cumulative_distribution_of_the_weights_in_a_vector(weights);
disp(cumulative)
draws = [0.1 0.6 0.9 0.3];
for u = draws
  k = index_of_the_first_cumulative_weight_that_is_at_least_a_draw_u1(cumulative, u);
  fprintf('draw %.1f -> item %d\n', u, k);
end
if numel(draws) > 3
  disp('done')
  return
end
disp('not reached')
