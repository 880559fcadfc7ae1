function k = index_of_the_first_cumulative_weight_that_is_at_least_a_draw_u1(c, u)
% 63 characters, the longest name M allows.
for k = 1:numel(c)
  if c(k) >= u
    return
  end
end
