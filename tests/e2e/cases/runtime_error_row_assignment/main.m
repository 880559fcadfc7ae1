% Collects three-column rows; one measurement comes with two values.
T = zeros(2, 3);
T(1, :) = [1 2 3];
T(2, :) = [4; 5; 6];
disp(T)
T(3, :) = [7 8];
disp(T)
