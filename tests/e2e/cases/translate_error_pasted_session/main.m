% Copied from a session
x = 1;
>> y = x + 1
y = 2
