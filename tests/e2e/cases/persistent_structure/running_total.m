function r = running_total(x)
  persistent state
  if isempty(state)
    state.total = 0;
  end
  state.total = state.total + x;
  r = state.total;
end
