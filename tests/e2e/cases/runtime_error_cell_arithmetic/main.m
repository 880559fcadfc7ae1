% Prices kept in a cell by mistake, then scaled as if they were numbers.
prices = {12.5, 8, 3.25};
fprintf('%d items\n', numel(prices));
total = prices * 1.2;
disp(total)
