function show_seen_values(x)
  % a persistent value displays under its name and exists during the call
  persistent seen_values
  seen_values = [seen_values x]
  printf('exist inside: %d\n', exist('seen_values'));
end
